/*
 * Carries the physics system's debug lines over to the renderer once per frame while the view is
 * on. OnInput only flips the flag inside the physics system, and OnAfterUpdates reads it back from
 * there, so this class keeps no state of its own.
 */
#include "apps/glacemut/PhysicsDebugView.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/InputActions.h"
#include "engine/render/RenderSystem.h"

namespace Game::App {

PhysicsDebugView::PhysicsDebugView(Engine::Core::World& world, Engine::Physics::PhysicsSystem& physics,
                                   Engine::Render::RenderSystem& render, const Engine::Platform::ActionInput& actions)
    : _world(world), _physics(physics), _render(render), _actions(actions)
{
    _world.AddSystem(*this);
}

PhysicsDebugView::~PhysicsDebugView() { _world.RemoveSystem(*this); }

void PhysicsDebugView::OnInput()
{
    if (!_actions.WasPressed(Engine::Platform::InputAction::DebugDraw)) {
        return;
    }
    _physics.ToggleDebugDraw();
    Engine::Core::Log::Info(std::string("(glacemut) physics debug view ") +
                            (_physics.DebugDrawEnabled() ? "on" : "off"));
}

void PhysicsDebugView::OnAfterUpdates()
{
    Engine::Render::DebugLines& lines = _render.Lines();
    // Comes before the early return, so that switching the view off also removes the outlines left
    // from the frame before.
    lines.Clear();
    if (_render.GetRenderer() == nullptr || !_physics.DebugDrawEnabled()) {
        return;
    }
    for (const Engine::Physics::DebugLine& line : _physics.DebugLines()) {
        lines.Add(line.From, line.To, line.Colour);
    }
}

} // namespace Game::App
