#pragma once
// A world with a real GL ES context under SDL's offscreen driver, for tests
// that draw and look at the pixels. One window per fixture; the PNGs go to the
// test output folder so a person can look at what the test saw.
#include "engine/core/SceneFileSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/texture/Image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Render::Testing {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int c_width = 640;
    static constexpr int c_height = 360;

    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        _platform = std::make_unique<Platform::Platform>(true);
        Platform::WindowSettings settings;
        settings.Width = c_width;
        settings.Height = c_height;
        settings.Hidden = true;
        settings.VSync = false;
        _window = std::make_unique<Platform::Window>(settings);
        _world = std::make_unique<Core::World>();
        _world->MakeCurrent();
        RegisterRenderTypes(Core::TypeRegistry::Main());
        _world->Scenes().AddSource(std::make_shared<Core::SceneFileSource>());
        _system = std::make_unique<RenderSystem>(*_world, true);
        _system->SetWindowSize(c_width, c_height);
    }

    void TearDown() override
    {
        _system.reset();
        _world.reset();
        _window.reset();
        _platform.reset();
    }

    /// Runs frames of 1/60 s, then returns what the last one drew.
    Image RenderFrames(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            _world->Frame(1.0 / 60.0);
        glFinish();
        return Renderer::ReadWindow(c_width, c_height);
    }

    /// Saves the image as <test output>/render/<name>.png and returns the path.
    static std::string Save(const Image& image, const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "render";
        std::filesystem::create_directories(folder);
        const std::string path = (folder / (name + ".png")).string();
        image.SavePng(path);
        return path;
    }

    Core::World& World() { return *_world; }
    RenderSystem& System() { return *_system; }

private:
    std::unique_ptr<Platform::Platform> _platform;
    std::unique_ptr<Platform::Window> _window;
    std::unique_ptr<Core::World> _world;
    std::unique_ptr<RenderSystem> _system;
};

/// Whether two colours are within `tolerance` per channel (0..1).
inline bool Near(const glm::vec4& a, const glm::vec4& b, float tolerance = 0.06f)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace Engine::Render::Testing
