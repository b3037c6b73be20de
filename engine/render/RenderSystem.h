#pragma once
// Engine::Render::RenderSystem — the renderer's place in the frame loop.
//
// It keeps the lists of enabled mesh renderers, trails, particle systems,
// billboards, lights and atmospheres from the World's notifications, turns
// billboards to the main camera after the updates, and draws in the render
// phase. Made with graphics (a GL context is current: the window's, or a
// test's) or without: headless runs have no renderer and OnRender does
// nothing, while trails and particles still simulate in their own LateUpdate.
// With graphics it also owns the UI layer drawn over the 3D view, which
// enabled UiDrawer components fill every frame (UiDrawer.h).
//
// The app makes one per World, after the window; it registers itself and
// unregisters when destroyed. Main thread.
#include "engine/core/System.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatcher.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine::Core {
class World;
}

namespace Engine::Render {

class Billboard;
class UiDrawer;
class UiLayer;

class RenderSystem final : public Core::ISystem {
public:
    /// Registers with the world and picks up every component already enabled.
    /// With graphics it builds the Renderer (throws std::runtime_error if GL refuses).
    RenderSystem(Core::World& world, bool withGraphics);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The window's drawable size in pixels.
    void SetWindowSize(int width, int height);
    int WindowWidth() const { return _windowWidth; }
    int WindowHeight() const { return _windowHeight; }

    /// The GL renderer; nullptr headless.
    Renderer* GetRenderer() { return _renderer.get(); }
    /// What the last frame cost, UI included (zeros headless).
    FrameStats LastFrame() const;
    /// The UI layer (font, atlas, batcher), made on first use; nullptr headless.
    /// Throws std::runtime_error when the default font cannot be opened.
    UiLayer* Ui();

    // --- Frame cost -------------------------------------------------------------
    /// The quality preset's values (no effect headless).
    void SetQuality(const RenderQuality& quality);
    /// The 3D view's render scale, 0.5-1.0; with the dynamic scale on, where it starts.
    void SetRenderScale(float scale);
    /// Lets the render scale follow the frame time, aiming at `budgetMs` a frame.
    void SetDynamicScale(bool on, double budgetMs);
    bool DynamicScale() const { return _dynamic.has_value(); }
    /// The render scale in use (1 headless).
    float RenderScale() const;
    /// How long the frame just finished took, milliseconds: work, not waiting
    /// for the display. Moves the dynamic scale; ignored when it is off.
    void FrameTimed(double frameMs);

    /// Segments drawn over the main camera's view each frame until cleared
    /// (debug views refill it after the updates). Kept headless too, where nothing draws it.
    DebugLines& Lines() { return _lines; }

    /// The merged static geometry (for tests and the profiler).
    const StaticBatcher& Static() const { return _static; }

    /// Draws now, outside the frame loop (tests, screenshots of a still scene).
    void RenderNow();

    Core::SystemOrder Order() const override { return Core::SystemOrder::Render; }

    void OnAfterUpdates() override;
    void OnRender() override;
    void OnComponentEnabled(Core::Component& component) override;
    void OnComponentDisabled(Core::Component& component) override;
    void OnComponentDestroyed(Core::Component& component) override;

private:
    void Forget(Core::Component& component);
    void CollectScene();

    Core::World& _world;
    std::unique_ptr<Renderer> _renderer;
    StaticBatcher _static;
    DebugLines _lines;
    int _windowWidth = 1280;
    int _windowHeight = 720;

    std::vector<MeshRenderer*> _meshRenderers;
    std::vector<Billboard*> _billboards;
    std::vector<DirectionalLight*> _lights;
    std::vector<Atmosphere*> _atmospheres;
    std::vector<UiDrawer*> _uiDrawers;
    std::unique_ptr<UiLayer> _ui;
    int _uiDrawCalls = 0;
    SceneLists _scene;
    std::optional<DynamicResolution> _dynamic;
};

} // namespace Engine::Render
