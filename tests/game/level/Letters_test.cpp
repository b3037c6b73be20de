// The letters of a level at its start, and the tasks' asset path.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/level/LetterObject.h"
#include "game/level/LevelLetters.h"
#include "game/level/Tasks.h"
#include "game/player/RideHooks.h"

#include <gtest/gtest.h>

namespace Game::Level {
namespace {

// Indices passed to the HUD hook, in call order. It sits outside the fixture and so outlives each
// test, which is why SetUp empties it.
std::vector<int> g_shown;

// Builds a world with the eight letter objects and replaces the HUD call by a recorder, so a test
// can compare what the HUD was told with what stays on the course.
class LettersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _world.MakeCurrent();
        for (const char* l : {"G", "L", "A", "C", "E", "M", "U", "T"}) {
            Engine::Core::GameObject& object = _world.CreateGameObject(std::string("Letter ") + l);
            object.AddComponent<LetterObject>().Letter = l;
        }
        g_shown.clear();
        Player::RideServices::ShowLetter = [](int index) { g_shown.push_back(index); };
    }
    // The hook is global state. Left in place, it would go on recording for later tests.
    void TearDown() override { Player::RideServices::ShowLetter = nullptr; }

    std::string Shown() const
    {
        std::string active;
        // The list may include inactive objects, so ActiveSelf decides which letters count as
        // shown.
        for (LetterObject* letter : _world.FindObjectsOfType<LetterObject>(true)) {
            if (letter->GetGameObject().ActiveSelf()) {
                active += letter->Letter;
            }
        }
        return active;
    }

    Engine::Core::World _world;
};

TEST_F(LettersTest, HeldLettersShowOnTheHudAndHideOnTheCourse)
{
    ApplyLetters(_world, {"G", "T"}, false);
    // The index is the letter's place in GLACEMUT, so G is 0 and T is 7.
    EXPECT_EQ(g_shown, (std::vector<int>{0, 7}));
    EXPECT_EQ(Shown(), "LACEMU");
}

TEST_F(LettersTest, TheFirstCareerLevelShowsNoLetterEvenWithNoneCollected)
{
    // With the flag false, an empty collection would leave all eight letters on the course. The
    // flag hides them and keeps the HUD silent too.
    ApplyLetters(_world, {}, true);
    EXPECT_TRUE(g_shown.empty());
    EXPECT_EQ(Shown(), "");
}

TEST(LevelTest, TheFirstCareerLevelIsTheConfigurationsFirst)
{
    Engine::Core::Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
    EXPECT_TRUE(IsFirstCareerLevel("Education")); // the shipped career starts with the tutorial
    EXPECT_FALSE(IsFirstCareerLevel("Level_1"));
}

TEST(LevelTest, TasksAssetPathFollowsTheSceneName)
{
    EXPECT_EQ(Tasks::GetTasksAssetPath("Education"), "Tasks/Education_Tasks");
    EXPECT_THROW(Tasks::GetTasksAssetPath(""), std::exception);
}

} // namespace
} // namespace Game::Level
