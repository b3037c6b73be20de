// The ride's header and pause popup: the stopwatch ticks with game time,
// stands still while paused and stops with the header; the popup's keys and
// buttons publish the header events once each.
#include "GameUiFixture.h"

#include "engine/core/Time.h"
#include "game/core/EventsManager.h"
#include "game/core/Handler.h"
#include "game/core/MonoHelper.h"
#include "game/ui/GamePopup.h"
#include "game/ui/HeaderUI.h"
#include "game/ui/HeaderUIEvents.h"

using namespace GameUiTest;
using Game::Core::EventsManager;
using Game::Core::MakeHandler;
using Game::Core::MonoHelper;
using Game::UI::GamePopup;
using Game::UI::HeaderUI;
using Game::UI::HeaderUIEvents;
using Game::UI::HeaderUIStates;

namespace {

std::vector<std::string> g_events;
void OnPause(bool paused) { g_events.push_back(paused ? "pause" : "resume"); }
void OnExit() { g_events.push_back("exit"); }
void OnRestart() { g_events.push_back("restart"); }

// A popup whose content is a child, as in the ride's HUD: the popup itself stays enabled while
// closed, so it keeps its place in the frame's update order.
class ChildContentPopup final : public GamePopup {
public:
    void SetContent(Engine::UI::RectTransform& content)
    {
        _content = Core::Handle<Engine::UI::RectTransform>(&content);
    }
};

class RideHudTest : public GameUiFixture {
protected:
    void SetUp() override
    {
        GameUiFixture::SetUp();
        MonoHelper::Reset();
        g_events.clear();
        EventsManager& bus = EventsManager::Instance();
        bus.Subscribe(HeaderUIEvents::OnPause, MakeHandler<&OnPause>());
        bus.Subscribe(HeaderUIEvents::OnExit, MakeHandler<&OnExit>());
        bus.Subscribe(HeaderUIEvents::OnRestart, MakeHandler<&OnRestart>());
    }
    void TearDown() override
    {
        EventsManager& bus = EventsManager::Instance();
        bus.UnSubscribe(HeaderUIEvents::OnPause, MakeHandler<&OnPause>());
        bus.UnSubscribe(HeaderUIEvents::OnExit, MakeHandler<&OnExit>());
        bus.UnSubscribe(HeaderUIEvents::OnRestart, MakeHandler<&OnRestart>());
        Core::Time::SetTimeScale(1.0f);
        MonoHelper::Reset();
        GameUiFixture::TearDown();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    HeaderUI& MakeHeader()
    {
        Core::GameObject& object = MakeCanvas(0, "Header");
        return object.AddComponent<HeaderUI>();
    }
    GamePopup& MakeHudPopup()
    {
        Core::GameObject& object = MakeCanvas(10, "Popup");
        object.SetActive(false);
        Core::GameObject& content = MakeRect(object, "Content", {0, 0}, {1280, 720});
        auto& popup = object.AddComponent<ChildContentPopup>();
        popup.SetContent(*content.GetComponent<Engine::UI::RectTransform>());
        object.SetActive(true);
        Frame();
        return popup;
    }
    GamePopup& MakePopup()
    {
        Core::GameObject& object = MakeCanvas(10, "Popup");
        GamePopup& popup = object.AddComponent<GamePopup>();
        Frame(); // started (and closed at wake)
        return popup;
    }
};

} // namespace

TEST_F(RideHudTest, TheStopwatchCountsWholeSecondsOfGameTimeAndStopsWithTheHeader)
{
    HeaderUI& header = MakeHeader();
    header.TimerSeconds = 99;
    header.SetState(HeaderUIStates::GameMainScreen);
    EXPECT_EQ(header.TimerSeconds, 0);
    Frames(90); // 1.5 s
    EXPECT_EQ(header.TimerSeconds, 1);
    EXPECT_EQ(header.TimeText(), "00:01");

    Core::Time::SetTimeScale(0.0f); // paused: the ride's clock stands
    Frames(120);
    EXPECT_EQ(header.TimerSeconds, 1);
    Core::Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_EQ(header.TimerSeconds, 2);

    header.SetState(HeaderUIStates::GameOverScreen);
    Frames(120);
    EXPECT_EQ(header.TimerSeconds, 2); // kept for the level state to read

    header.SetState(HeaderUIStates::GameMainScreen); // a restart starts from 0 in the same frame
    EXPECT_EQ(header.TimerSeconds, 0);
    Frames(70);
    EXPECT_EQ(header.TimerSeconds, 1);
    header.Close();
    Frames(2);
    // The closed header's timer is gone: its id is free again.
    EXPECT_NE(MonoHelper::AddTimer(
                  Game::Core::Seconds(1.0), [] {}, HeaderUI::c_timerId),
              nullptr);
}

TEST_F(RideHudTest, AnHourIsNotShown)
{
    HeaderUI& header = MakeHeader();
    header.TimerSeconds = 3661;
    EXPECT_EQ(header.TimeText(), "01:01");
}

TEST_F(RideHudTest, ThePopupsKeysPublishOneEventEachAndCloseIt)
{
    struct Case {
        SDL_Scancode key;
        const char* event;
    };
    for (const Case& c :
         {Case{SDL_SCANCODE_RETURN, "resume"}, Case{SDL_SCANCODE_R, "restart"}, Case{SDL_SCANCODE_C, "exit"}}) {
        g_events.clear();
        GamePopup& popup = MakePopup();
        popup.Open();
        Frame();
        PressKey(c.key);
        EXPECT_FALSE(popup.IsOpen()) << c.event;
        PressKey(c.key); // a closed popup does nothing
        EXPECT_EQ(g_events, (std::vector<std::string>{c.event}));
        world.Destroy(popup.GetGameObject());
        Frame();
    }
}

TEST_F(RideHudTest, TheBackKeyPausesAndResumesWhateverOrderTheHeaderAndPopupRunIn)
{
    // Both orders of the two screens in the frame: the popup waking first, then the header first.
    for (bool popupFirst : {true, false}) {
        g_events.clear();
        GamePopup* popup = popupFirst ? &MakeHudPopup() : nullptr;
        HeaderUI& header = MakeHeader();
        if (!popup)
            popup = &MakeHudPopup();
        header.SetPopup(popup);
        header.SetState(HeaderUIStates::GameMainScreen);
        header.Open();
        Frame();
        auto back = [&](bool down) {
            SDL_Event event{};
            event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            event.cbutton.button = SDL_CONTROLLER_BUTTON_B; // the pad's back key
            input.HandleSdlEvent(event);
            Frame();
        };
        back(true);
        back(false);
        EXPECT_TRUE(popup->IsOpen());
        back(true);
        back(false);
        EXPECT_FALSE(popup->IsOpen());
        Frames(3);
        EXPECT_EQ(g_events, (std::vector<std::string>{"pause", "resume"})) << popupFirst;
        world.Destroy(header.GetGameObject());
        world.Destroy(popup->GetGameObject());
        Frame();
    }
}

TEST_F(RideHudTest, PausingOpensThePopupOnceAndItsButtonsDoNotResumeOnExitOrRestart)
{
    HeaderUI& header = MakeHeader();
    header.SetState(HeaderUIStates::GameMainScreen);
    header.Pause(); // no popup: the pause is published all the same
    EXPECT_EQ(g_events, (std::vector<std::string>{"pause"}));

    GamePopup& popup = MakePopup();
    popup.OnClose(); // closed already: nothing
    popup.Open();
    popup.OnExit();
    popup.OnExit();
    popup.Open();
    popup.OnRestart();
    EXPECT_EQ(g_events, (std::vector<std::string>{"pause", "exit", "restart"}));
}
