// The game's states: pre-load → career → level → result → career, with the
// loading screen over every load, the ride's score manager, the finish, the
// pause, the exit and the restart, against scenes made in code that hold the
// screens' main components.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/SceneSource.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/DataError.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/boot/GameTypes.h"
#include "game/career/Career.h"
#include "game/career/LevelResult.h"
#include "game/core/EventsManager.h"
#include "game/core/GameCore.h"
#include "game/core/MonoHelper.h"
#include "game/core/states/CareerState.h"
#include "game/core/states/LevelResultState.h"
#include "game/core/states/LevelState.h"
#include "game/core/states/PreloadState.h"
#include "game/core/states/SceneLoading.h"
#include "game/player/PlayerEvents.h"
#include "game/services/SoundManager.h"
#include "game/tricks/scoring/ScoreManager.h"
#include "game/ui/GameMainUI.h"
#include "game/ui/HeaderUIEvents.h"
#include "game/ui/PreloadingUI.h"
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>

namespace Game::Core::States::Testing {
namespace {

using Career::Career;
using Engine::Core::World;
using Tricks::Scoring::ScoreManager;

// The smallest level scene: a canvas with the HUD component, whose header field points by id at
// the second object. The tests reach that object through Header(). The component types must be
// registered before this text is built.
constexpr const char* c_hudScene = R"({"objects": [
  {"id": "hud", "name": "GameMainUI", "components": [
    {"type": "RectTransform", "stretch": true}, {"type": "Canvas"},
    {"type": "GameMainUI", "header": {"ref": "header"}}]},
  {"id": "header", "parent": "hud", "name": "HeaderUI", "components": [
    {"type": "RectTransform"}, {"type": "HeaderUI", "closedAtAwake": false}]}]})";

void BuildFromText(const std::string& name, const std::string& text, World& world)
{
    // Held in a local so that the parsed tree lives for the whole build.
    const Engine::Core::JsonDocument document = Engine::Core::ParseJson(name, text);
    Engine::Core::SceneFile::BuildScene(name, document.Root(), world);
}

// The screens' scenes in their smallest form, each load in three steps like the real sources.
class TestScenes final : public Engine::Core::ISceneSource {
public:
    // Names outside this list are reported as not found, which the failed-load test relies on.
    // BuildScene makes no such check and gives the HUD scene to any name it does not single out.
    bool HasScene(std::string_view name) const override
    {
        return name == "Career" || name == "LevelResult" || name == "Level_T" || name == "Education" || name == "Bare";
    }
    void BuildScene(std::string_view name, World& world) override
    {
        if (name == "Career") {
            world.CreateGameObject("Career").AddComponent<Career>();
        } else if (name == "LevelResult") {
            world.CreateGameObject("LevelResult").AddComponent<Game::Career::LevelResult>();
        } else if (name == "Bare") {
            world.CreateGameObject("Nothing");
        } else {
            BuildFromText(std::string(name) + ".json", c_hudScene, world);
        }
    }
    // The weights 1, 1 and 2 add up to 4, so the loading bar must stand at 0.25 after the first
    // step and at 0.5 after the second. Both preparation steps are empty; the scene is made in
    // Build.
    Engine::Core::SceneLoadPlan PlanLoad(std::string_view name) override
    {
        Engine::Core::SceneLoadPlan plan;
        plan.Preparation.push_back({"read", 1, [] {}});
        plan.Preparation.push_back({"parse", 1, [] {}});
        plan.BuildWeight = 2;
        // The closure keeps its own string because the string_view may no longer be valid when the
        // build runs. It also holds this, so the source has to outlive the plan.
        plan.Build = [this, scene = std::string(name)](World& world) { BuildScene(scene, world); };
        return plan;
    }
};

// SetUp runs for every test, but the main registry is shared by the whole process, so the types
// are registered a single time.
void RegisterOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Engine::Core::TypeRegistry& types = Engine::Core::TypeRegistry::Main();
        Engine::Render::RegisterRenderTypes(types);
        Engine::UI::RegisterUiTypes(types);
        Boot::RegisterGameTypes(types);
    });
}

class GameStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterOnce();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        _data = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "game_states" / name;
        // Emptied first, so that a profile saved by an earlier run cannot add to the ride counts
        // checked here.
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        Engine::Core::Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
        // MonoHelper and UIManager keep static state between tests. Both are reset so that no host
        // or screen from the last test's world is used with this one.
        MonoHelper::Reset();
        UI::UIManager::Instance().Reset();
        _world.MakeCurrent();
        // Lifts the cap on a frame's length, so the spans passed to Frame count in full.
        _world.GetClock().SetMaxDelta(std::numeric_limits<double>::infinity());
        _world.Scenes().AddSource(std::make_shared<TestScenes>());
    }

    // The events and UI managers are process-wide, so handlers or screens left in them would reach
    // the next test. The time scale is set back because a ride may have been left paused.
    void TearDown() override
    {
        GameCore::Shutdown();
        Engine::Core::Time::SetTimeScale(1.0f);
        EventsManager::Instance().UnSubscribeAll();
        UI::UIManager::Instance().Reset();
        Engine::Core::Resources::UnloadAll();
    }

    /// Starts the core with the pre-load state; the sound manager comes later (StartSound).
    void StartCore(PreloadState::NextState next = {})
    {
        GameCoreSetup setup;
        setup.DataFolder = _data;
        setup.InitializeUI = [] { UI::UIManager::Instance().Initialize(); };
        // next is copied into the factory, which therefore does not depend on StartCore's
        // parameter still existing. Left empty, it makes the career follow the pre-load; otherwise
        // the state it returns does.
        setup.MakePreloadState = [next](std::function<void()> onInitialized) {
            return std::make_shared<PreloadState>(std::move(onInitialized), next);
        };
        GameCore::Initialize(std::move(setup));
    }
    // Call it after StartCore, since it takes the profile from the running core. The pre-load
    // state waits for this manager, so the tests use this call to decide when the game moves on.
    void StartSound() { Services::SoundManager::Initialize(GameCore::Instance()->Profile()); }

    GameCore& Core() { return *GameCore::Instance(); }
    const std::shared_ptr<BaseGameState>& Current() { return Core().FSM().State(); }
    // Gives nullptr when the current state has another type, which is how the tests ask what is
    // active. The raw pointer does not keep the state alive, so fetch it again after a state
    // change.
    template <class T>
    T* CurrentAs()
    {
        return dynamic_cast<T*>(Current().get());
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            _world.Frame(1.0 / 60.0);
        }
    }
    /// Steps frames until the condition holds (at most 60); the loading bar's values are noted.
    bool FramesUntil(const std::function<bool()>& done)
    {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last, so the 60th frame still counts.
        for (int i = 0; i < 60; ++i) {
            if (done()) {
                return true;
            }
            _world.Frame(1.0 / 60.0);
            // The screen leaves the cache when it closes, so values are noted only while it is
            // there. _bar is not cleared between calls.
            if (auto* loading = UI::UIManager::Instance().GetFromCache<UI::PreloadingUI>()) {
                _bar.push_back(loading->Progress());
            }
        }
        return done();
    }
    // Being in the state is not enough: the state changes first and its scene loads over the
    // following frames, with the screen pointer null until then. The two checks below work the
    // same way for their states.
    bool CareerReady()
    {
        auto* career = CurrentAs<CareerState>();
        return career != nullptr && career->CareerScreen() != nullptr;
    }
    bool LevelReady()
    {
        auto* level = CurrentAs<LevelState>();
        return level != nullptr && level->GameLevelUi() != nullptr;
    }
    bool ResultReady()
    {
        auto* result = CurrentAs<LevelResultState>();
        return result != nullptr && result->Result() != nullptr;
    }
    /// From the start to the level's ride.
    void ToLevel(const std::string& level)
    {
        // Goes the way a player does, through the career screen's start event. That event can be
        // raised only once the screen has loaded, hence the wait before it.
        StartCore();
        StartSound();
        ASSERT_TRUE(FramesUntil([this] { return CareerReady(); }));
        CurrentAs<CareerState>()->CareerScreen()->OnLevelStart.Invoke(level);
        ASSERT_TRUE(FramesUntil([this] { return LevelReady(); }));
    }
    // Counts matching lines, for checks where Contains could not tell one state change from two.
    int Count(const std::string& text) const
    {
        const std::vector<std::string> lines = _log.Lines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; }));
    }

    // Declared before the world, so it is already there when the world is built and, as members
    // are destroyed in reverse order, still there when the world goes.
    Engine::Core::LogCapture _log;
    World _world;
    std::filesystem::path _data;
    std::vector<float> _bar;
};

TEST_F(GameStatesTest, PreloadWaitsForTheSoundManagerThenTheCareerLoadsBehindTheLoadingScreen)
{
    StartCore();
    EXPECT_TRUE(_log.Contains("GameState current:  changed to: PreloadState")) << "two blanks: no state before";
    Frames(5);
    ASSERT_NE(CurrentAs<PreloadState>(), nullptr) << "no sound manager yet";
    EXPECT_FALSE(Core().IsInitialized());

    // The change to the career is expected within one frame of this call. The loading screen must
    // be open by then, although the career screen itself is not ready.
    StartSound();
    Frames(1);
    ASSERT_NE(CurrentAs<CareerState>(), nullptr);
    EXPECT_TRUE(_log.Contains("GameState current: PreloadState changed to: CareerState"));
    EXPECT_TRUE(Core().IsInitialized()) << "set when the pre-load state is left, before the career has loaded";
    EXPECT_TRUE(_log.Contains("(gameCore) GameRoot initialized"));
    UI::PreloadingUI* loading = UI::UIManager::Instance().GetFromCache<UI::PreloadingUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsOpen());

    ASSERT_TRUE(FramesUntil([this] { return CareerReady(); }));
    EXPECT_EQ(UI::UIManager::Instance().GetFromCache<UI::PreloadingUI>(), nullptr) << "closed, so destroyed";
    EXPECT_EQ(CurrentAs<CareerState>()->CareerScreen()->View(), Career::Views::_Unknown)
        << "from the pre-load the career screen chooses its view";
    // The bar followed the steps: read (1 of 4), parse (2 of 4), never backwards.
    ASSERT_GE(_bar.size(), 2u);
    EXPECT_FLOAT_EQ(_bar[0], 0.25f);
    EXPECT_FLOAT_EQ(_bar[1], 0.5f);
    EXPECT_TRUE(std::is_sorted(_bar.begin(), _bar.end()));
    // Level music must not be playing in the career. A missing music source is accepted too, as
    // nothing can play without one.
    EXPECT_TRUE(Services::SoundManager::Instance()->MusicSource() == nullptr ||
                !Services::SoundManager::Instance()->MusicLevelPlaying());
}

TEST_F(GameStatesTest, ALevelRideFinishesIntoItsResultOnceAndTheRideIsSaved)
{
    ToLevel("Level_T");
    // level and hud belong to the ride, so they are not touched after the finish is published.
    LevelState& level = *CurrentAs<LevelState>();
    UI::GameMainUI* hud = level.GameLevelUi();
    EXPECT_TRUE(hud->IsOpen());
    ASSERT_NE(hud->Header(), nullptr);
    EXPECT_EQ(hud->Header()->State(), UI::HeaderUIStates::GameMainScreen);
    EXPECT_NE(Core().Get<ScoreManager>(), nullptr);
    EXPECT_TRUE(Services::SoundManager::Instance()->MusicLevelPlaying());

    // The header's timer supplies the ride time: the 42 set here must come back from the profile
    // and from disk.
    hud->Header()->TimerSeconds = 42;
    EventsManager::Instance().Publish(Player::PlayerEvents::FinishLevel);
    // The rider publishes the finish on every step after it: only the first counts.
    EventsManager::Instance().Publish(Player::PlayerEvents::FinishLevel);
    // No frame is stepped between the events and this check, so the state changes inside the first
    // Publish. By the second the level no longer listens: one log line and one ride remain.
    EXPECT_EQ(Count("changed to: LevelResultState"), 1);
    EXPECT_THROW(Core().Get<ScoreManager>(), ManagerNotRegisteredError) << "disposed with the level";
    const Model::LevelStat* stat = Core().Profile().Stats.FindLevel("Level_T");
    ASSERT_NE(stat, nullptr);
    ASSERT_EQ(stat->Rides.size(), 1u);
    EXPECT_EQ(stat->Rides.back().TimeSec, 42.0f);
    // On disk, as a restart would read it.
    Model::ProfileStore store(_data, {});
    const Model::ProfileStore::LoadResult stored = store.Load();
    ASSERT_NE(stored.Profile.Stats.FindLevel("Level_T"), nullptr);
    EXPECT_EQ(stored.Profile.Stats.FindLevel("Level_T")->Rides.back().TimeSec, 42.0f);

    ASSERT_TRUE(FramesUntil([this] { return ResultReady(); }));
    Game::Career::LevelResult* result = CurrentAs<LevelResultState>()->Result();
    EXPECT_EQ(result->SceneName(), "Level_T");
    result->OnCareer.Invoke();
    ASSERT_TRUE(FramesUntil([this] { return CareerReady(); }));
    // Coming back from a result opens the map, unlike the arrival from the pre-load, where the
    // view is still _Unknown.
    EXPECT_EQ(CurrentAs<CareerState>()->CareerScreen()->View(), Career::Views::Map);
    EXPECT_TRUE(_log.Contains("GameState current: LevelResultState changed to: CareerState"));
}

TEST_F(GameStatesTest, TheResultScreenStartsTheNextLevel)
{
    ToLevel("Level_T");
    EventsManager::Instance().Publish(Player::PlayerEvents::FinishLevel);
    ASSERT_TRUE(FramesUntil([this] { return ResultReady(); }));
    // Goes from the result straight to a level, with no career between, and the name passed in the
    // event must become the new state's level.
    CurrentAs<LevelResultState>()->Result()->OnLevelStart.Invoke("Education");
    ASSERT_TRUE(FramesUntil([this] { return LevelReady(); }));
    EXPECT_EQ(CurrentAs<LevelState>()->LevelName(), "Education");
}

// Each kind of level is sent the other's finish event and must stay where it is: FinishLevel does
// nothing in Education, and FinishEducation does nothing in Level_T.
TEST_F(GameStatesTest, TheTutorialFinishesOnlyOnItsOwnEventAndOtherLevelsOnlyOnTheirs)
{
    ToLevel("Education");
    EventsManager::Instance().Publish(Player::PlayerEvents::FinishLevel);
    EXPECT_NE(CurrentAs<LevelState>(), nullptr);
    EventsManager::Instance().Publish(Player::PlayerEvents::FinishEducation);
    EXPECT_NE(CurrentAs<LevelResultState>(), nullptr);
    ASSERT_TRUE(FramesUntil([this] { return ResultReady(); }));
    CurrentAs<LevelResultState>()->Result()->OnLevelStart.Invoke("Level_T");
    ASSERT_TRUE(FramesUntil([this] { return LevelReady(); }));
    EventsManager::Instance().Publish(Player::PlayerEvents::FinishEducation);
    EXPECT_NE(CurrentAs<LevelState>(), nullptr);
}

TEST_F(GameStatesTest, PauseFreezesTimeAndRestartOrExitThawsItWithAFreshScoreManager)
{
    ToLevel("Level_T");
    // Holding the first manager keeps its address in use, so the comparison after the restart
    // cannot be fooled by a new object at the same place.
    const std::shared_ptr<ScoreManager> first = Core().Get<ScoreManager>();
    EventsManager::Instance().Publish(UI::HeaderUIEvents::OnPause, true);
    EXPECT_EQ(Engine::Core::Time::TimeScale(), 0.0f);
    EventsManager::Instance().Publish(UI::HeaderUIEvents::OnPause, false);
    EXPECT_EQ(Engine::Core::Time::TimeScale(), 1.0f);

    // Restarts while paused and sends no event to end the pause, so the scale of 1 that follows
    // must come from the restart itself. The exit further down is tested in the same way.
    EventsManager::Instance().Publish(UI::HeaderUIEvents::OnPause, true);
    EventsManager::Instance().Publish(UI::HeaderUIEvents::OnRestart);
    EXPECT_EQ(Engine::Core::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(_log.Contains("GameState current: LevelState changed to: LevelState"));
    EXPECT_NE(Core().Get<ScoreManager>(), first) << "a restart is a new ride";
    // The old level has to remove its score manager before the new one registers its own. The
    // other way round, the locator would refuse the new one and log this line.
    EXPECT_FALSE(_log.Contains("Manager already registered"));
    // Two rides are there before the new level has loaded. The entry is made when a ride begins,
    // not when it finishes, so the ride cut off by the restart counts as well.
    EXPECT_EQ(Core().Profile().Stats.FindLevel("Level_T")->Rides.size(), 2u);
    ASSERT_TRUE(FramesUntil([this] { return LevelReady(); }));

    EventsManager::Instance().Publish(UI::HeaderUIEvents::OnPause, true);
    EventsManager::Instance().Publish(UI::HeaderUIEvents::OnExit);
    EXPECT_EQ(Engine::Core::Time::TimeScale(), 1.0f);
    ASSERT_TRUE(FramesUntil([this] { return CareerReady(); }));
    EXPECT_EQ(CurrentAs<CareerState>()->CareerScreen()->View(), Career::Views::Map);
    EventsManager::Instance().Publish(Player::PlayerEvents::FinishLevel);
    EXPECT_NE(CurrentAs<CareerState>(), nullptr) << "the level's handlers left with it";
}

TEST_F(GameStatesTest, ALevelWithoutANameIsRefusedAndTheStateStays)
{
    EXPECT_THROW(
        {
            try {
                // The constructor itself refuses the empty name, so this needs no running core.
                // The inner catch checks the message and rethrows, which lets the outer check see
                // the type.
                LevelState unnamed("");
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "sceneName not defined");
                throw;
            }
        },
        std::invalid_argument);
}

TEST_F(GameStatesTest, TheCommandLinesLevelFollowsThePreloadInsteadOfTheCareer)
{
    // This factory takes the place of the career, and the log line checked below shows the change
    // straight from PreloadState to LevelState.
    StartCore([] { return std::make_shared<LevelState>("Level_T"); });
    StartSound();
    ASSERT_TRUE(FramesUntil([this] { return LevelReady(); }));
    EXPECT_TRUE(_log.Contains("GameState current: PreloadState changed to: LevelState"));
    EXPECT_TRUE(Core().IsInitialized());
}

TEST_F(GameStatesTest, ASceneThatFailsToLoadIsReportedAndTheOldSceneStays)
{
    std::string reported;
    // Joins both arguments into one string, so a single comparison checks the scene's name and the
    // error text.
    SetOnLoadFailed([&](const std::string& scene, const std::string& error) { reported = scene + ": " + error; });
    StartCore([] { return std::make_shared<LevelState>("NoSuchLevel"); });
    StartSound();
    Frames(3);
    // The handler refers to the local string and is not tied to the fixture, so it is taken out
    // before that string goes out of scope.
    SetOnLoadFailed(nullptr);
    EXPECT_EQ(reported, "NoSuchLevel: scene 'NoSuchLevel' not found");
    EXPECT_EQ(UI::UIManager::Instance().GetFromCache<UI::PreloadingUI>(), nullptr) << "the loading screen closed";
}

} // namespace
} // namespace Game::Core::States::Testing
