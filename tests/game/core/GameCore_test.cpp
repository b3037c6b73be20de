// Start-up of the game core: the profile, the come-back reminder, analytics,
// the state machine's first state and the initialised flag.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/FileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "game/core/CoreTypes.h"
#include "game/core/GameConstants.h"
#include "game/core/GameCore.h"
#include "game/core/MonoHelper.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Game::Core::Testing {
namespace {

using Engine::Platform::Platform;
using Engine::Platform::PlatformId;

class RecordingAnalytics final : public Engine::Services::IAnalyticsService {
public:
    void Initialize() override { Initialized = true; }
    void SendEvent(std::string_view name) override { Events.emplace_back(name); }
    bool Initialized = false;
    std::vector<std::string> Events;
};

class RecordingState final : public BaseGameState {
public:
    explicit RecordingState(std::string name, std::vector<std::string>* journal)
        : _name(std::move(name)), _journal(journal)
    {
    }
    std::string ToString() const override { return _name; }
    void OnEnter() override { _journal->push_back(_name + ".enter"); }
    void OnExit() override { _journal->push_back(_name + ".exit"); }

private:
    std::string _name;
    std::vector<std::string>* _journal;
};

class GameCoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        _root = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "game_core" / name;
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "assets");
        std::filesystem::create_directories(_root / "data");
        WriteConstants(true);
        RegisterCoreTypes(Engine::Core::TypeRegistry::Main());
        Engine::Core::Resources::SetAssetsDir((_root / "assets").string());
        MonoHelper::Reset();
        _world.MakeCurrent();
        _notifications = std::make_unique<Engine::Services::LocalNotifications>((_root / "data/n.json").string());
    }

    void TearDown() override
    {
        GameCore::Shutdown();
        Platform::OverrideIdForTests(std::nullopt);
        Engine::Core::Resources::UnloadAll();
    }

    void WriteConstants(bool useFsm)
    {
        Engine::Core::FileSystem::WriteText(
            (_root / "assets/GameConstants.json").string(),
            std::string("{\"type\": \"GameConstants\", \"IsUseFSM\": ") + (useFsm ? "true" : "false") +
                ", \"GroundLayer\": 256, \"ObstaclesLayer\": 513, \"RailsLayer\": 1024, \"FrameRate\": 50, "
                "\"Gravity\": [0, -12, 0]}");
    }

    GameCoreSetup MakeSetup()
    {
        GameCoreSetup setup;
        setup.DataFolder = _root / "data";
        setup.ProfileOptions.Log = [](Model::LogSeverity, std::string_view) {};
        setup.Notifications = _notifications.get();
        setup.Analytics = &_first;
        setup.AppAnalytics = &_second;
        setup.SetGravity = [this](const Engine::Math::Vec3& g) { _gravity = g; };
        setup.InitializeUI = [this] { _journal.push_back("ui"); };
        setup.MakePreloadState = [this](std::function<void()> done) {
            _markInitialized = std::move(done);
            return std::make_shared<RecordingState>("PreloadState", &_journal);
        };
        return setup;
    }

    Engine::Core::LogCapture _log;
    Engine::Core::World _world;
    std::filesystem::path _root;
    std::unique_ptr<Engine::Services::LocalNotifications> _notifications;
    RecordingAnalytics _first;
    RecordingAnalytics _second;
    Engine::Math::Vec3 _gravity{0.0f};
    std::vector<std::string> _journal;
    std::function<void()> _markInitialized;
};

TEST_F(GameCoreTest, FirstStartOnTheDesktopHasTheNewProfileAndEntersThePreloadState)
{
    GameCore::Initialize(MakeSetup());
    GameCore& core = *GameCore::Instance();
    EXPECT_EQ(core.Profile().Xp, 10000);
    EXPECT_EQ(core.Profile().Name, "Guest");
    EXPECT_EQ(core.ProfileSource(), Model::ProfileStore::Sources::NewNoFile);
    // No reminder off Android, and so nothing written yet.
    EXPECT_TRUE(_notifications->Scheduled().empty());
    EXPECT_FALSE(std::filesystem::exists(core.ProfilePath()));
    EXPECT_EQ(_gravity, Engine::Math::Vec3(0.0f, -12.0f, 0.0f));
    EXPECT_EQ(_world.GetClock().TargetFrameRate(), 50);
    EXPECT_TRUE(_second.Initialized);
    EXPECT_EQ(_journal, (std::vector<std::string>{"ui", "PreloadState.enter"}));
    EXPECT_TRUE(_log.Contains("(GameFSM) GameState current:  changed to: PreloadState"));

    // Initialised only once the pre-load state is left.
    EXPECT_FALSE(core.IsInitialized());
    ASSERT_TRUE(_markInitialized);
    _markInitialized();
    EXPECT_TRUE(core.IsInitialized());
    EXPECT_TRUE(_log.Contains("(gameCore) GameRoot initialized"));
}

TEST_F(GameCoreTest, OnAndroidEachStartPushesTheOneReminderSevenDaysTwentyThreeHoursAhead)
{
    Platform::OverrideIdForTests(PlatformId::Android);
    const auto before = Engine::Platform::WallClock::UtcNow();
    GameCore::Initialize(MakeSetup());
    const std::filesystem::path profile = GameCore::Instance()->ProfilePath();
    EXPECT_TRUE(std::filesystem::exists(profile)); // saved right after start-up
    const int firstId = GameCore::Instance()->Profile().ComeBackNotification;
    EXPECT_NE(firstId, 0);
    GameCore::Shutdown();

    GameCore::Initialize(MakeSetup());
    ASSERT_EQ(_notifications->Scheduled().size(), 1u);
    const Engine::Services::ScheduledNotification& pending = _notifications->Scheduled()[0];
    EXPECT_NE(pending.Id, firstId);
    EXPECT_EQ(GameCore::Instance()->Profile().ComeBackNotification, pending.Id);
    EXPECT_EQ(pending.Content.Channel, "glacemut_come_back");
    EXPECT_EQ(pending.Content.Title, "Come back");
    EXPECT_EQ(pending.Content.Text, "Little bird want to ride from slopes!");
    ASSERT_EQ(_notifications->Channels().size(), 1u);
    EXPECT_EQ(_notifications->Channels()[0].Importance, Engine::Services::NotificationImportance::Default);
    // 8 days less one hour of local time: 191 h, give or take a daylight-saving hour.
    const auto ahead = std::chrono::duration_cast<std::chrono::hours>(pending.Content.FireTime - before);
    EXPECT_GE(ahead.count(), 190);
    EXPECT_LE(ahead.count(), 192);
    EXPECT_TRUE(_log.Contains("(gameCore) Scheduled comeBack notification " + std::to_string(pending.Id)));
}

TEST_F(GameCoreTest, AStoredProfileIsUsedAsStored)
{
    GameCore::Initialize(MakeSetup());
    GameCore::Instance()->Profile().Skills.SetBalance(3);
    GameCore::Instance()->Profile().Xp = 7;
    ASSERT_TRUE(GameCore::Instance()->ProfileSave());
    GameCore::Shutdown();
    GameCore::Initialize(MakeSetup());
    EXPECT_EQ(GameCore::Instance()->ProfileSource(), Model::ProfileStore::Sources::File);
    EXPECT_EQ(GameCore::Instance()->Profile().Skills.Balance(), 3);
    EXPECT_EQ(GameCore::Instance()->Profile().Xp, 7);
}

TEST_F(GameCoreTest, WithoutTheStateMachineNoStateIsEnteredAndTheCoreNeverInitialises)
{
    WriteConstants(false);
    GameCore::Initialize(MakeSetup());
    EXPECT_EQ(_journal, std::vector<std::string>{"ui"});
    EXPECT_FALSE(GameCore::Instance()->FSM().State());
    bool waited = false;
    auto routine = [](bool* done) -> Engine::Core::Routine {
        co_yield GameCore::WaitForInitialize();
        *done = true;
    };
    MonoHelper::StartCoroutine(routine(&waited));
    for (int i = 0; i < 10; ++i) {
        _world.Frame(0.02);
    }
    EXPECT_FALSE(waited);
}

TEST_F(GameCoreTest, ASceneOpenedDirectlyCountsAsInitialisedAtOnce)
{
    GameCoreSetup setup = MakeSetup();
    setup.StartWithoutStates = true;
    GameCore::Initialize(std::move(setup));
    EXPECT_TRUE(GameCore::Instance()->IsInitialized());
    EXPECT_FALSE(GameCore::Instance()->FSM().State());
}

TEST_F(GameCoreTest, AnalyticsEventNamesLoseTheirDashes)
{
    GameCore::Initialize(MakeSetup());
    GameCore& core = *GameCore::Instance();
    core.LogEvent("a-b-c_start");
    core.LogEvent_LevelUp("Level-2");
    core.LogEvent_TutorialComplete();
    EXPECT_EQ(_first.Events,
              (std::vector<std::string>{"a_b_c_start", "unblock_level_Level_2", "level_up", "tutorial_complete"}));
    EXPECT_EQ(_second.Events, (std::vector<std::string>{"a_b_c_start", "unblock_level_Level_2", "level_achieved",
                                                        "tutorial_complete"}));
}

TEST_F(GameCoreTest, RegainingFocusClearsTheDisplayedReminders)
{
    GameCore::Initialize(MakeSetup());
    Engine::Services::Notification due;
    due.Channel = "glacemut_come_back";
    due.FireTime = Engine::Platform::WallClock::UtcNow();
    _notifications->Schedule(due);
    _notifications->ShowDue();
    ASSERT_EQ(_notifications->Displayed().size(), 1u);
    _world.SendApplicationFocus(false);
    EXPECT_EQ(_notifications->Displayed().size(), 1u);
    _world.SendApplicationFocus(true);
    EXPECT_TRUE(_notifications->Displayed().empty());
}

} // namespace
} // namespace Game::Core::Testing
