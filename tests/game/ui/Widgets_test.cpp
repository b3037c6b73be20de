// The game's button and toggle wrappers, the text holder, the progress bar
// and the localised label, driven with SDL finger events.
#include "GameUiFixture.h"

#include "engine/core/Resources.h"
#include "engine/core/data/FileSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/services/LocalizationManager.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SimpleButton.h"
#include "game/ui/SimpleToggle.h"
#include "game/ui/UILocalizedLabel.h"
#include "game/ui/UITextHelper.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace GameUiTest;
using Game::UI::IUIButton;
using Game::UI::IUIToggle;
using Game::UI::SfxId;
using Game::UI::SimpleButton;

namespace {

// A screen's listener: named methods, so handlers have identity.
class Listener final : public Game::Core::LifetimeTracked {
public:
    // Handlers append here in the order they are called, so one comparison of the whole vector
    // checks the order, the number and the arguments of the calls together.
    std::vector<std::string> Log;
    void OnClick(IUIButton* button) { Log.push_back("click " + button->SpecialId()); }
    void OnSingle() { Log.push_back("single"); }
    void OnHold(bool held) { Log.push_back(held ? "hold true" : "hold false"); }
    void OnDownUp(bool down) { Log.push_back(down ? "down" : "up"); }
    // Reads the state from the toggle itself, so the log also shows that the new state is in place
    // by the time listeners run.
    void OnToggle(IUIToggle* toggle) { Log.push_back(toggle->Selected() ? "on" : "off"); }
};

// Global because RecordSfx is a free function with no fixture to write to. SetUp empties it, so
// sounds from an earlier test are not counted in the next.
std::vector<SfxId> g_played;
void RecordSfx(SfxId id) { g_played.push_back(id); }

// Swaps the game's sound player for RecordSfx during each test and puts the earlier one back
// afterwards, so other suites in the same process keep theirs.
class GameWidgetsTest : public GameUiFixture {
protected:
    void SetUp() override
    {
        GameUiFixture::SetUp();
        g_played.clear();
        _previousPlayer = Game::Tricks::Scoring::SetSfxPlayer(&RecordSfx);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the recorder goes first, while the base fixture is
        // still up.
        Game::Tricks::Scoring::SetSfxPlayer(_previousPlayer);
        GameUiFixture::TearDown();
    }

    // Each call builds its own canvas. With {500, 300} as the corner and {300, 120} as the size,
    // the button covers x 500 to 800 and y 300 to 420, so the taps at (650, 360) land on its
    // centre. The SimpleButton goes on the object that already holds the UI::Button, and one frame
    // runs before any finger event reaches it.
    SimpleButton& MakeSimpleButton(const std::string& id)
    {
        Core::GameObject& canvas = MakeCanvas();
        UI::Button& button = MakeButton(canvas, "Button", {500, 300}, {300, 120});
        auto& simple = button.GetGameObject().AddComponent<SimpleButton>();
        simple.SetSpecialId(id);
        Frame();
        return simple;
    }

    Game::Tricks::Scoring::SfxPlayer _previousPlayer;
};

} // namespace

TEST_F(GameWidgetsTest, AClickPlaysTheSoundThenCallsTheListenersThenTheSingleCallback)
{
    SimpleButton& button = MakeSimpleButton("play");
    Listener listener;
    // Kept in a variable because RemoveListener below has to be given the same handler that was
    // added.
    const auto click = Game::Core::MakeHandler<&Listener::OnClick>(&listener);
    button.AddListener(click);
    button.AddListener(click); // the same handler twice: called twice
    button.SetCallback(Game::Core::MakeHandler<&Listener::OnSingle>(&listener));
    Tap(0, At(650, 360));
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"click play", "click play", "single"}));
    // One tap made three calls but only one sound.
    EXPECT_EQ(g_played, (std::vector<SfxId>{SfxId::Click}));

    button.RemoveListener(click); // one occurrence
    button.SetClickSfx(SfxId::None);
    // Only the log is cleared. g_played still holds the Click of the first tap, so a size of 1
    // below means the second tap added nothing.
    listener.Log.clear();
    Tap(0, At(650, 360));
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"click play", "single"}));
    EXPECT_EQ(g_played.size(), 1u);          // None plays nothing
    EXPECT_EQ(button.Label(), std::nullopt); // no caption
}

TEST_F(GameWidgetsTest, ADisabledButtonPlaysNothingAndCallsNothingButItsReleaseStillReportsUp)
{
    SimpleButton& button = MakeSimpleButton("buy");
    Listener listener;
    button.AddListener(Game::Core::MakeHandler<&Listener::OnClick>(&listener));
    button.SetDownUpCallback(Game::Core::MakeHandler<&Listener::OnDownUp>(&listener));
    button.SetEnabled(false);
    Tap(0, At(650, 360));
    // The tap sends a press and a release, but only the release comes through. A down/up handler
    // must therefore cope with an "up" that had no "down" before it.
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"up"}));
    EXPECT_TRUE(g_played.empty());

    // A drag that ends on the button is not a click.
    button.SetEnabled(true);
    listener.Log.clear();
    // The finger moves 180 across and 60 down, and both ends lie inside the button, so it is the
    // movement and not leaving the button that rules out the click. Down and up are still reported
    // as a pair.
    FingerDown(0, At(520, 320));
    Frame();
    FingerMove(0, At(700, 380));
    Frame();
    FingerUp(0, At(700, 380));
    Frame();
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(GameWidgetsTest, TheHoldCallbackGetsTrueEachFrameHeldAndFalseOnceAfterTheRelease)
{
    SimpleButton& rail = MakeSimpleButton("rail");
    Listener listener;
    rail.SetDownPressCallback(Game::Core::MakeHandler<&Listener::OnHold>(&listener));
    FingerDown(0, At(650, 360));
    Frame(); // the frame of the press: nothing yet
    EXPECT_TRUE(listener.Log.empty());
    // The button counts as pressed in the very frame of the press, one frame before the hold
    // callback first runs.
    EXPECT_TRUE(rail.IsPressed());
    Frame();
    Frame();
    FingerUp(0, At(650, 360)); // released three frames after the press
    Frame();
    Frame();
    // Four frames follow the frame of the press and give four entries: true for the two held
    // frames and for the one that takes the release, then a single false.
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"hold true", "hold true", "hold true", "hold false"}));
    EXPECT_FALSE(rail.IsPressed());
}

TEST_F(GameWidgetsTest, ToggleChangesFromATapOrFromCodePlayTheSoundAndCallTheListeners)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& object = MakeRect(canvas, "Music", {100, 100}, {120, 120});
    object.AddComponent<UI::Image>();
    object.AddComponent<UI::Toggle>();
    auto& toggle = object.AddComponent<Game::UI::SimpleToggle>();
    Listener listener;
    toggle.AddListener(Game::Core::MakeHandler<&Listener::OnToggle>(&listener));
    Frame();
    Tap(0, At(150, 150));
    // Neither call is followed by a frame: a change made from code reaches the listeners and the
    // sound player before SetSelected returns.
    toggle.SetSelected(false);
    toggle.SetSelected(false); // no change, nothing
    EXPECT_EQ(listener.Log, (std::vector<std::string>{"on", "off"}));
    EXPECT_EQ(g_played, (std::vector<SfxId>{SfxId::Click, SfxId::Click}));
}

TEST_F(GameWidgetsTest, TheProgressBarClampsItsValue)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& object = MakeRect(canvas, "Bar", {100, 100}, {400, 30});
    auto& slider = object.AddComponent<UI::Slider>();
    // The bar is display only. SetProgress must still move a slider that refuses the player's
    // input.
    slider.Interactable = false;
    auto& bar = object.AddComponent<Game::UI::ProgressBar>(); // takes the slider beside it
    struct Case {
        float In;
        float Shown;
    };
    // Values outside 0 to 1 go to the nearer end and 0.25 passes unchanged. NaN needs care of its
    // own, since it compares false with both limits; it must show as an empty bar.
    for (const Case c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.25f, 0.25f}, Case{NAN, 0.0f}}) {
        bar.SetProgress(c.In);
        EXPECT_FLOAT_EQ(slider.Value(), c.Shown) << c.In;
    }
}

TEST_F(GameWidgetsTest, TheTextHolderAndTheValueRowSetTheirLabels)
{
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& caption = MakeRect(canvas, "Caption", {0, 0}, {200, 40});
    auto& label = caption.AddComponent<UI::Label>();
    auto& helper = caption.AddComponent<Game::UI::UITextHelper>();
    helper.SetText("Shop");
    EXPECT_EQ(label.Text(), "Shop");
    EXPECT_EQ(helper.Text(), "Shop");

    // The text helper found the label on its own object, but here the labels sit on child objects,
    // so both handles are set by hand before Init writes through them.
    Core::GameObject& row = MakeRect(canvas, "Row", {0, 100}, {400, 40});
    auto& item = row.AddComponent<Game::UI::ParamItem>();
    auto& name = MakeRect(row, "Param", {0, 0}, {200, 40}).AddComponent<UI::Label>();
    auto& value = MakeRect(row, "Value", {200, 0}, {200, 40}).AddComponent<UI::Label>();
    item.Param = Core::Handle<UI::Label>(&name);
    item.Value = Core::Handle<UI::Label>(&value);
    item.Init("Speed", "12 km/h");
    EXPECT_EQ(name.Text(), "Speed");
    EXPECT_EQ(value.Text(), "12 km/h");
}

TEST_F(GameWidgetsTest, ALocalisedLabelShowsItsKeysTextAndFollowsTheLanguage)
{
    auto& locales = Game::Services::LocalizationManager::Instance();
    locales.Initialize();
    // The manager is a singleton, so the test picks its starting language instead of relying on
    // what an earlier test left.
    locales.SwitchLanguage(Game::Services::Language::EN);
    Core::GameObject& canvas = MakeCanvas();
    Core::GameObject& object = MakeRect(canvas, "Play", {0, 0}, {200, 60});
    auto& label = object.AddComponent<UI::Label>();
    auto& localized = object.AddComponent<Game::UI::UILocalizedLabel>();
    localized.SetKey("PLAY"); // keys match in any letter case
    EXPECT_EQ(label.Text(), "Play");
    locales.SwitchLanguage(Game::Services::Language::RU);
    EXPECT_EQ(label.Text(), "Играть");

    object.SetActive(false); // a disabled label stops listening
    locales.SwitchLanguage(Game::Services::Language::EN);
    EXPECT_EQ(label.Text(), "Играть");
    object.SetActive(true); // and catches up when enabled again
    EXPECT_EQ(label.Text(), "Play");
    localized.SetKey("no_such_key");
    EXPECT_EQ(label.Text(), ""); // a missing key gives empty text
}

TEST(ShippedScreens, EveryLocaleKeyAScreenUsesExistsInEveryShippedTable)
{
    namespace fs = std::filesystem;
    const fs::path assets(GLACEMUT_ASSETS_DIR);
    // The keys of UILocalizedLabel components in every screen under assets/ui.
    const std::regex keyOf(R"re("type"\s*:\s*"UILocalizedLabel"[^}]*"key"\s*:\s*"([^"]*)")re");
    std::set<std::string> keys;
    std::size_t screens = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets / "ui")) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Needs a name of its own: the regex iterators point into this string, and a temporary
        // would be gone before the loop used them.
        const std::string json = text.str();
        ++screens;
        // The pattern allows no closing brace between "type" and "key", so a label without a key
        // cannot pick up the key of the next component. It expects "type" to come first.
        for (auto it = std::sregex_iterator(json.begin(), json.end(), keyOf); it != std::sregex_iterator(); ++it)
            keys.insert((*it)[1]);
    }
    // Without these two checks a wrong path or a changed screen format would leave the loops empty
    // and the test would pass.
    EXPECT_GT(screens, 0u);
    EXPECT_FALSE(keys.empty()) << "no screen uses a locale key: the check checks nothing";
    std::size_t tables = 0;
    // Every entry in the folder is parsed as a table, with no filter on the extension.
    for (const auto& entry : fs::directory_iterator(assets / "locales")) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const Game::Services::LocaleTable table = Game::Services::LocaleTable::Parse(text.str());
        ++tables;
        for (const std::string& key : keys)
            EXPECT_NE(table.Find(key), nullptr) << "key \"" << key << "\" missing from " << entry.path().filename();
    }
    EXPECT_GE(tables, 2u);
}
