// The RiderGallery scene drawn at 1280x720 under the offscreen driver: a dozen
// birds in their poses and outfits, each checked where the camera projects
// its bones: feathers where the head is, none between the birds, the body
// in front of the background, the vest, hat and board colours where those
// sit. The picture is kept as rider/RiderGallery.png in the test output folder.
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "game/player/PlayerModelTypes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace Game::Player {
namespace {

using Engine::Math::Vec3;
using Engine::Math::Vec4;

constexpr int c_width = 1280;
constexpr int c_height = 720;

class RiderGalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        s_platform = new Engine::Platform::Platform(true);
        Engine::Platform::WindowSettings settings;
        settings.Width = c_width;
        settings.Height = c_height;
        settings.Hidden = true;
        settings.VSync = false;
        s_window = new Engine::Platform::Window(settings);
        auto& types = Engine::Core::TypeRegistry::Main();
        Engine::Render::RegisterRenderTypes(types);
        Engine::Physics::RegisterPhysicsTypes(types);
        Engine::Anim::RegisterAnimTypes(types);
        RegisterRiderModelTypes(types);
        s_world = new Engine::Core::World();
        s_world->MakeCurrent();
        s_world->AddSystem(s_animation);
        s_world->Scenes().AddSource(std::make_shared<Engine::Core::SceneFileSource>());
        s_render = new Engine::Render::RenderSystem(*s_world, true);
        s_render->SetWindowSize(c_width, c_height);
        s_world->Scenes().LoadScene("RiderGallery");
        for (int i = 0; i < 3; ++i)
            s_world->Frame(1.0 / 60.0);
        glFinish();
        s_image = new Engine::Render::Image(Engine::Render::Renderer::ReadWindow(c_width, c_height));
        const char* out = std::getenv("GLACEMUT_TEST_OUTPUT_DIR");
        const std::filesystem::path folder = std::filesystem::path(out ? out : GLACEMUT_TEST_OUTPUT_DIR) / "rider";
        std::filesystem::create_directories(folder);
        s_image->SavePng((folder / "RiderGallery.png").string());
    }

    static void TearDownTestSuite()
    {
        delete s_render;
        s_world->RemoveSystem(s_animation);
        delete s_world;
        Engine::Core::Resources::UnloadAll();
        delete s_image;
        delete s_window;
        delete s_platform;
    }

    static Engine::Core::GameObject& Bird(const std::string& name)
    {
        Engine::Core::GameObject* found = nullptr;
        s_world->VisitObjects([&](Engine::Core::GameObject& o) {
            if (found == nullptr && o.Name() == "Bird " + name)
                found = &o;
            return found == nullptr;
        });
        if (found == nullptr)
            throw std::runtime_error("no bird " + name);
        return *found;
    }

    static Vec3 Bone(const std::string& bird, const char* bone)
    {
        auto* model = Bird(bird).GetComponent<Engine::Anim::SkinnedModel>();
        Engine::Core::GameObject* node = model ? model->FindNode(bone) : nullptr;
        if (node == nullptr)
            throw std::runtime_error("no bone " + std::string(bone));
        return node->GetTransform().Position();
    }

    /// Pixels within `radius` of a world point's projection that pass `test`.
    static int CountAround(const Vec3& world, int radius, const std::function<bool(const Vec4&)>& test)
    {
        const Vec3 p = Engine::Render::Camera::Main()->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0.0f);
        int count = 0;
        for (int y = static_cast<int>(p.y) - radius; y <= static_cast<int>(p.y) + radius; ++y)
            for (int x = static_cast<int>(p.x) - radius; x <= static_cast<int>(p.x) + radius; ++x)
                if (x >= 0 && y >= 0 && x < c_width && y < c_height && test(s_image->At(x, y)))
                    ++count;
        return count;
    }

    static bool Feathers(const Vec4& c) { return c.b > c.r + 0.25f && c.b > 0.3f; }
    static bool Background(const Vec4& c)
    {
        // Sky (blue over red by a little), lit snow (bright and grey-white) or a tree.
        const bool snow = c.r > 0.75f && c.g > 0.8f && c.b > 0.85f;
        const bool sky = c.b > 0.8f && c.r > 0.5f && c.b - c.r < 0.4f;
        const bool tree = c.g > c.r + 0.15f && c.g > c.b;
        return snow || sky || tree;
    }

    static inline Engine::Platform::Platform* s_platform = nullptr;
    static inline Engine::Platform::Window* s_window = nullptr;
    static inline Engine::Core::World* s_world = nullptr;
    static inline Engine::Render::RenderSystem* s_render = nullptr;
    static inline Engine::Anim::AnimationSystem s_animation;
    static inline Engine::Render::Image* s_image = nullptr;
};

const char* const c_birds[] = {"Idle",      "Ride",      "Turn", "Crouch", "Brake",  "Grab Method",
                               "Grab Indy", "Grab Nose", "Spin", "Rail",   "Mirror", "Fly"};

TEST_F(RiderGalleryTest, EveryBirdShowsItsFeathersWhereItsHeadIs)
{
    for (const char* bird : c_birds)
        EXPECT_GT(CountAround(Bone(bird, "Head"), 12, &Feathers), 25) << bird; // hats cover some of it
}

TEST_F(RiderGalleryTest, BetweenTheBirdsIsNoBird)
{
    // Half-way between neighbouring heads, a little above them: the trees and
    // the sky behind, no feathers.
    for (std::size_t i = 0; i + 1 < std::size(c_birds); ++i) {
        const Vec3 between = (Bone(c_birds[i], "Head") + Bone(c_birds[i + 1], "Head")) * 0.5f + Vec3(0.0f, 0.32f, 0.0f);
        EXPECT_LT(CountAround(between, 4, &Feathers), 3) << c_birds[i] << " / " << c_birds[i + 1];
    }
}

TEST_F(RiderGalleryTest, TheBodySilhouetteStandsBetweenBoardAndHead)
{
    // The chest is covered by the bird itself, not the background, in every pose.
    for (const char* bird : c_birds)
        EXPECT_LT(CountAround(Bone(bird, "Chest"), 6, &Background), 10) << bird;
}

struct OutfitCase {
    const char* Bird;
    const char* Bone;
    Vec3 Offset; ///< From the bone, towards the camera side.
    const char* What;
    bool (*Test)(const Vec4&);
};

bool Red(const Vec4& c) { return c.r > 0.55f && c.r > c.g + 0.3f && c.r > c.b + 0.3f; }
bool Yellow(const Vec4& c) { return c.r > 0.6f && c.g > 0.5f && c.b < c.g - 0.3f; }
bool Green(const Vec4& c) { return c.g > c.r + 0.15f && c.g > c.b + 0.05f; }
bool Black(const Vec4& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.25f; }
bool Orange(const Vec4& c) { return c.r > 0.6f && c.g > 0.25f && c.g < c.r - 0.15f && c.b < 0.4f; }

class GalleryOutfitTest : public RiderGalleryTest, public ::testing::WithParamInterface<OutfitCase> {};

TEST_P(GalleryOutfitTest, TheOutfitColourIsWhereTheItemSits)
{
    const OutfitCase& c = GetParam();
    EXPECT_GT(CountAround(Bone(c.Bird, c.Bone) + c.Offset, 8, c.Test), 25) << c.Bird << ": " << c.What;
}

INSTANTIATE_TEST_SUITE_P(Items, GalleryOutfitTest,
                         ::testing::Values(OutfitCase{"Idle", "Belly", {0.0f, 0.0f, 0.2f}, "red vest", &Red},
                                           OutfitCase{"Idle", "Head", {0.0f, 0.14f, 0.05f}, "red beanie", &Red},
                                           OutfitCase{"Ride", "Belly", {0.0f, 0.02f, 0.2f}, "yellow vest", &Yellow},
                                           OutfitCase{"Turn", "Head", {0.0f, 0.13f, 0.0f}, "green bobble hat", &Green},
                                           OutfitCase{
                                               "Grab Method", "Head", {0.0f, 0.2f, 0.0f}, "black top hat", &Black},
                                           OutfitCase{"Ride", "Board", {0.0f, 0.0f, 0.3f}, "green board", &Green},
                                           OutfitCase{"Idle", "Board", {0.0f, 0.0f, 0.3f}, "yellow board", &Yellow},
                                           OutfitCase{"Crouch", "Belly", {0.0f, 0.0f, 0.2f}, "orange vest", &Orange}));

} // namespace
} // namespace Game::Player
