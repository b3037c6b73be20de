// The screen base and the UI manager's cache: creating screens from their
// templates, the cache's rules for destroyed and duplicate screens, closing
// cached and uncached screens, and the loading screens.
#include "GameUiFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "game/ui/PreloadUI.h"
#include "game/ui/PreloadingUI.h"
#include "game/ui/ProgressBar.h"

using namespace GameUiTest;
using Game::UI::GameUI;
using Game::UI::PreloadingUI;

namespace {

// A screen type with no template, to see the missing-template failure.
class MissingScreen final : public GameUI {
public:
    static constexpr std::string_view c_screenName = "MissingScreen";
    std::string_view ScreenName() const override { return c_screenName; }
};

// A screen made in code, as the joystick is placed in a scene (shown, so that scene searches find it).
class SceneScreen final : public GameUI {
public:
    SceneScreen() { _closedAtAwake = false; }
    static constexpr std::string_view c_screenName = "SceneScreen";
    std::string_view ScreenName() const override { return c_screenName; }
};

class UIManagerTest : public GameUiFixture {
protected:
    SceneScreen& MakeSceneScreen(const std::string& name = "Screen")
    {
        Core::GameObject& object = MakeCanvas(0, name);
        return object.AddComponent<SceneScreen>();
    }
};

} // namespace

TEST_F(UIManagerTest, InitializeMakesTheContainerThatOutlivesScenes)
{
    Core::GameObject* container = Manager().Container();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Name(), "UIRootContainer");
    EXPECT_EQ(Manager().UiResourceLoadPath(), "ui/Screens/");
    EXPECT_EQ(container->GetScene(), &world.Scenes().PersistentScene());
}

TEST_F(UIManagerTest, GetOrCreateMakesOneScreenFromItsTemplateAndClosingDestroysAnUncachedOne)
{
    PreloadingUI& loading = Manager().GetOrCreate<PreloadingUI>();
    EXPECT_EQ(loading.GetGameObject().Name(), "PreloadingUI");
    EXPECT_EQ(loading.GetTransform().Parent(), &Manager().Container()->GetTransform());
    EXPECT_FALSE(loading.IsOpen()); // closed at awake

    loading.Open();
    EXPECT_TRUE(loading.IsOpen());
    // Opening again without closing shows the same screen.
    PreloadingUI& again = Manager().GetOrCreate<PreloadingUI>();
    EXPECT_EQ(&again, &loading);
    again.Open();
    Frame();

    const Core::Handle<PreloadingUI> first(&loading);
    loading.Close(); // not cached across scenes: destroyed at the end of the frame
    Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(Manager().GetFromCache<PreloadingUI>(), nullptr);
    PreloadingUI& fresh = Manager().GetOrCreate<PreloadingUI>();
    EXPECT_NE(Core::Handle<PreloadingUI>(&fresh), first);
}

TEST_F(UIManagerTest, AMissingTemplateThrowsTheGamesMessage)
{
    try {
        Manager().GetOrCreate<MissingScreen>();
        FAIL() << "no exception";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "UI with name:MissingScreen not exist in Resources!");
    }
}

TEST_F(UIManagerTest, ASecondLiveScreenOfAClassIsRefusedAndEitherDestructionClearsTheEntry)
{
    SceneScreen& a = MakeSceneScreen("A");
    SceneScreen& b = MakeSceneScreen("B");
    EXPECT_FALSE(Manager().AddToCache(nullptr));
    EXPECT_TRUE(Manager().AddToCache(&a));
    EXPECT_FALSE(Manager().AddToCache(&b)); // "UI already cached!"
    EXPECT_EQ(Manager().GetFromCache<SceneScreen>(), &a);

    world.Destroy(b.GetGameObject()); // the other one: the entry goes all the same
    Frame();
    EXPECT_EQ(Manager().GetFromCache<SceneScreen>(), nullptr);
    EXPECT_TRUE(Manager().AddToCache(&a));
    EXPECT_TRUE(Manager().RemoveFromCache(&a));
    EXPECT_FALSE(Manager().RemoveFromCache(&a));
}

TEST_F(UIManagerTest, AScreenOfAnUnloadedSceneLeavesTheCacheEmpty)
{
    SceneScreen& screen = MakeSceneScreen();
    ASSERT_TRUE(Manager().AddToCache(&screen));
    // Its scene goes away; the cache entry is stale until it is met.
    world.Destroy(screen.GetGameObject());
    Frame();
    EXPECT_EQ(Manager().GetFromCache<SceneScreen>(), nullptr);
    EXPECT_TRUE(Manager().AddToCache(&MakeSceneScreen("Replacement")));
}

TEST_F(UIManagerTest, GetCachedUiOrFromSceneAdoptsASceneScreenUnderTheContainer)
{
    EXPECT_EQ(Manager().GetCachedUiOrFromScene<SceneScreen>(), nullptr);
    SceneScreen& screen = MakeSceneScreen();
    EXPECT_EQ(Manager().GetCachedUiOrFromScene<SceneScreen>(), &screen);
    EXPECT_EQ(screen.GetTransform().Parent(), &Manager().Container()->GetTransform());
    EXPECT_EQ(Manager().GetFromCache<SceneScreen>(), &screen);
}

TEST_F(UIManagerTest, TheCallbackFormCreatesOnAFrameAndCachesOnlyScreensKeptAcrossScenes)
{
    PreloadingUI* created = nullptr;
    Manager().GetOrCreate<PreloadingUI>([&](PreloadingUI& ui) { created = &ui; });
    EXPECT_EQ(created, nullptr); // never inside the call
    Frame();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject().Name(), "PreloadingUI");
    EXPECT_EQ(Manager().GetFromCache<PreloadingUI>(), nullptr); // not cached across scenes
}

TEST_F(UIManagerTest, TheLoadingLabelCyclesItsDotsUntilTheScreenIsDisabled)
{
    PreloadingUI& loading = Manager().GetOrCreate<PreloadingUI>();
    loading.Open();
    const UI::Label* label = loading.GetComponentInChildren<UI::Label>(true);
    ASSERT_NE(label, nullptr);
    std::vector<std::string> seen{label->Text()};
    for (int step = 0; step < 5; ++step) {
        world.Frame(0.25);
        seen.push_back(label->Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading ", "Loading .", "Loading ..", "Loading ...", "Loading ",
                                              "Loading ."}));
    loading.GetGameObject().SetActive(false);
    loading.GetGameObject().SetActive(true);
    world.Frame(0.25);
    EXPECT_EQ(label->Text(), "Loading ."); // stopped with the screen
}

TEST_F(UIManagerTest, TheStartScreenScrollsItsBackgroundByTheFrameTime)
{
    Game::UI::PreloadUI& start = Manager().GetOrCreate<Game::UI::PreloadUI>();
    const UI::RawImage* background = start.GetComponentInChildren<UI::RawImage>();
    ASSERT_NE(background, nullptr);
    const Math::Vec4 before = background->UvRect;
    for (int i = 0; i < 4; ++i)
        world.Frame(0.1);
    EXPECT_NEAR(background->UvRect.y - before.y, 0.4f, 1e-5f);
    EXPECT_EQ(background->UvRect.x, before.x);
    EXPECT_EQ(background->UvRect.z, before.z);
    EXPECT_EQ(background->UvRect.w, before.w);
}
