// The career and result scenes as shipped, driven the way a player (or the
// headless runs' input scripts) drives them: keys and the start button, a
// locked level that cannot start, a result made from the profile's last ride
// that records its tasks once, pays once and saves the next level open.
#include "../../engine/ui/UiFixture.h"

#include "engine/core/Log.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "engine/ui/Label.h"
#include "game/career/Career.h"
#include "game/career/CareerTypes.h"
#include "game/career/LevelResult.h"
#include "game/core/CoreTypes.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/core/MonoHelper.h"
#include "game/model/ProfileStore.h"
#include "game/ui/GameUiTypes.h"
#include "game/ui/UIManager.h"

#include <filesystem>

using namespace UiTest;
using Game::Career::Career;
using Game::Career::LevelResult;
using Game::Core::GameCore;
using Game::Core::MakeHandler;
using Game::Model::CoinStat;
using Game::Model::CoinType;
using Game::Model::PlayerModel;
using Game::Model::RideStat;

namespace {

std::vector<std::string> g_raised;
void OnLevelStart(std::string scene) { g_raised.push_back("start " + scene); }
void OnCareer() { g_raised.push_back("career"); }

class NoAnalytics final : public Engine::Services::IAnalyticsService {
public:
    void Initialize() override {}
    void SendEvent(std::string_view) override {}
};

class CareerScreensTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        static std::once_flag once;
        std::call_once(once, [] {
            Core::TypeRegistry& types = Core::TypeRegistry::Main();
            Game::Core::RegisterCoreTypes(types);
            Game::UI::RegisterGameUiTypes(types);
            Game::Career::RegisterCareerTypes(types);
        });
        g_raised.clear();
        Game::Core::MonoHelper::Reset();
        world.Scenes().AddSource(std::make_shared<Core::SceneFileSource>(std::string(GLACEMUT_ASSETS_DIR) + "/scenes"));
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        _data = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "career_screens" / name;
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
    }
    void TearDown() override
    {
        GameCore::Shutdown();
        Game::Core::MonoHelper::Reset();
        UiFixture::TearDown();
    }

    /// Starts the game core on a profile folder of this test (the scene opened directly, no states).
    void StartCore()
    {
        _notifications = std::make_unique<Engine::Services::LocalNotifications>((_data / "n.json").string());
        Game::Core::GameCoreSetup setup;
        setup.DataFolder = _data;
        setup.ProfileOptions.Log = [](Game::Model::LogSeverity, std::string_view) {};
        setup.Notifications = _notifications.get();
        setup.Analytics = &_analytics;
        setup.AppAnalytics = &_analytics;
        setup.StartWithoutStates = true;
        GameCore::Initialize(std::move(setup));
    }

    template <class T>
    T& Open(const std::string& scene)
    {
        world.Scenes().LoadScene(scene);
        T* screen = world.FindObjectOfType<T>();
        EXPECT_NE(screen, nullptr) << scene;
        return *screen;
    }

    static RideStat FinishedRide(int apples, int appleScore, float seconds)
    {
        RideStat ride;
        for (int i = 0; i < apples; ++i)
            ride.Coins.push_back(CoinStat{CoinType::Apple, appleScore});
        ride.TimeSec = seconds;
        return ride;
    }

    std::filesystem::path _data;
    NoAnalytics _analytics;
    std::unique_ptr<Engine::Services::LocalNotifications> _notifications;
    Core::LogCapture _log;
};

} // namespace

TEST_F(CareerScreensTest, EnterStartsTheSelectedOpenLevelOnceAndALockedLevelNever)
{
    PlayerModel profile;
    Career& career = Open<Career>("Career");
    career.SetProfile(&profile);
    career.OnLevelStart.Add(MakeHandler<&OnLevelStart>());
    Frame();
    Frame();                          // the keys are seen up once before a press counts
    EXPECT_EQ(career.Selected(), 0u); // nothing finished yet: the tutorial

    career.Select(2); // locked: shown, never started
    PressKey(SDL_SCANCODE_RETURN);
    PressKey(SDL_SCANCODE_SPACE);
    EXPECT_FALSE(career.StartSelected());
    EXPECT_TRUE(g_raised.empty());

    career.Select(0);
    PressKey(SDL_SCANCODE_DOWN); // the arrows move the focus, the selection follows
    EXPECT_EQ(career.Selected(), 1u);
    PressKey(SDL_SCANCODE_RETURN);
    PressKey(SDL_SCANCODE_RETURN); // the level is loading: a second press does nothing
    EXPECT_EQ(g_raised, (std::vector<std::string>{"start Level_1"}));
}

// Starting the tutorial again after it was completed (a ride marked completed, or every step done) runs it
// from its first step; a tutorial left half-way resumes where it was.
TEST_F(CareerScreensTest, AReplayOfACompletedTutorialStartsAtItsFirstStep)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Done;
        bool CompletedRide;
        std::size_t DoneAfter;
    };
    const std::vector<std::string> all = {"#GetFinish", "#AirTrick", "#Trampoline",    "#Spin",
                                          "#Flip",      "#Grabs",    "#FrontFlipGrab", "#Sliding"};
    for (const Case& c :
         {Case{"completed ride", {"#GetFinish", "#AirTrick"}, true, 0}, Case{"every step done", all, false, 0},
          Case{"half-way", {"#GetFinish", "#AirTrick"}, false, 2}}) {
        PlayerModel profile;
        Game::Model::LevelStat& tutorial = *profile.Stats.Level("Education");
        tutorial.TasksDone = c.Done;
        tutorial.Rides.emplace_back().IsCompleted = c.CompletedRide;
        tutorial.Rides.emplace_back();
        Career& career = Open<Career>("Career");
        career.SetProfile(&profile);
        Frame();
        career.Select(0);
        EXPECT_TRUE(career.StartSelected()) << c.Name;
        EXPECT_EQ(tutorial.TasksDone.size(), c.DoneAfter) << c.Name;
    }
}

TEST_F(CareerScreensTest, TheResultShowsTheLastRideRecordsItsTasksOnceAndSavesTheNextLevelOpen)
{
    StartCore();
    PlayerModel& profile = GameCore::Instance()->Profile();
    profile.Xp = 0;
    // Ten apples worth 2500 points in 42 s: finish, 2000 points, apples and under 90 s -- four of eight tasks.
    profile.Stats.Level("Level_1")->Rides.push_back(FinishedRide(10, 250, 42.0f));
    profile.Stats.Level("Level_1")->Rides.push_back(RideStat{}); // a restart abandoned before the finish

    LevelResult& result = Open<LevelResult>("LevelResult");
    result.OnLevelStart.Add(MakeHandler<&OnLevelStart>());
    result.OnCareer.Add(MakeHandler<&OnCareer>());
    result.SetSceneName("Level_1");
    Frame();

    ASSERT_TRUE(result.Summary().has_value());
    EXPECT_EQ(result.Summary()->Ride.Score(), 2500);
    EXPECT_EQ(result.Summary()->Tasks.Completed.size(), 4u);
    EXPECT_EQ(result.Summary()->ProgressAfter, 50);
    const int paid = 100 + 300 + 200 + 300 + 250 + 1000; // tasks, a tenth of the score, the 50 % reward
    EXPECT_EQ(profile.Xp, paid);
    EXPECT_EQ(result.NextScene(), "Level_2");

    std::vector<std::string> shown;
    for (const Engine::UI::Label* label : world.FindObjectsOfType<Engine::UI::Label>())
        shown.push_back(label->Text());
    for (const char* text : {"2500", "00:42", "10", "+2150"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;

    // Saved: a fresh read of the profile has the level open and the tasks done.
    const Game::Model::ProfileStore::LoadResult saved = Game::Model::ProfileStore(_data).Load();
    const Game::Model::LevelStat* next = saved.Profile.Stats.FindLevel("Level_2");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsEnabled);
    EXPECT_EQ(saved.Profile.Stats.FindLevel("Level_1")->TasksDone.size(), 4u);
    EXPECT_EQ(saved.Profile.Stats.FindLevel("Level_1")->Rides.size(), 1u);

    result.SetSceneName("Level_1"); // a second hand-over pays nothing
    EXPECT_EQ(profile.Xp, paid);

    Frame();
    PressKey(SDL_SCANCODE_R);
    PressKey(SDL_SCANCODE_RETURN); // one way out per visit
    EXPECT_EQ(g_raised, (std::vector<std::string>{"start Level_1"}));
}
