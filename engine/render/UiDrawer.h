#pragma once
// Engine::Render::UiDrawer — the hook for components that draw 2D over the 3D
// view (the UI toolkit's canvases, debug labels). A component that also
// derives from UiDrawer is found by the render system when it is enabled;
// every frame, after all cameras have drawn, the system opens the UI layer
// (UiLayer::BeginFrame), calls DrawUi on each enabled drawer in enabling
// order and draws the batch (EndFrame). Canvas sort order inside the batch
// decides what covers what, not the call order.
//
// Main thread, render phase, GL context current. Headless runs never call it.
namespace Engine::Render {

class UiLayer;

class UiDrawer {
public:
    virtual ~UiDrawer() = default;
    /// Adds this frame's quads and text to layer.Batch().
    virtual void DrawUi(UiLayer& layer) = 0;
};

} // namespace Engine::Render
