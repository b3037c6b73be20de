#pragma once
// PhysicsDebugView — the collider outlines of the physics debug view, shown
// over the 3D view. The game connects the two engine modules here, so that
// neither the renderer nor the physics layer knows the other: the debugDraw
// action (F3 by default, assets/settings/InputBindings.json) flips the physics
// flag, and while it is on, every frame's outlines are copied into the
// renderer's line list after the physics system collected them.
//
// Owned by the game shell; it adds itself to the World and leaves it when
// destroyed. It ranks as a game system (SystemOrder::Game): its OnInput runs
// after the input system's, its OnAfterUpdates after the physics system
// collected the lines and before the renderer draws, whatever order the
// systems were made in. Main thread.
#include "engine/core/System.h"

namespace Engine::Core {
class World;
}
namespace Engine::Physics {
class PhysicsSystem;
}
namespace Engine::Platform {
class ActionInput;
}
namespace Engine::Render {
class RenderSystem;
}

namespace Game::App {

class PhysicsDebugView final : public Engine::Core::ISystem {
public:
    /// Joins the world's frame loop; the world and the three parts must outlive this view.
    PhysicsDebugView(Engine::Core::World& world, Engine::Physics::PhysicsSystem& physics,
                     Engine::Render::RenderSystem& render, const Engine::Platform::ActionInput& actions);
    ~PhysicsDebugView() override;
    PhysicsDebugView(const PhysicsDebugView&) = delete;
    PhysicsDebugView& operator=(const PhysicsDebugView&) = delete;

    Engine::Core::SystemOrder Order() const override { return Engine::Core::SystemOrder::Game; }
    /// Toggles the view when the debugDraw action went down this frame.
    void OnInput() override;
    /// Hands this frame's outlines to the renderer (nothing headless, where nothing draws).
    void OnAfterUpdates() override;

private:
    Engine::Core::World& _world;
    Engine::Physics::PhysicsSystem& _physics;
    Engine::Render::RenderSystem& _render;
    const Engine::Platform::ActionInput& _actions;
};

} // namespace Game::App
