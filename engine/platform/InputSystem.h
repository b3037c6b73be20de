#pragma once
// Engine::Platform::InputSystem — plugs Input into the World's frame loop: its
// input phase (after the physics steps, before the frame updates) applies the
// frame's scripted and live input, so every Update sees this frame's input.
//
// Owned by the game executable next to the World; main thread. Input runs on
// unscaled time, so the UI keeps working at time scale 0 (pause). Systems run
// in the order they were added: add this one before whatever routes pointer
// events (the UI toolkit), so that it routes this frame's events.
#include "engine/core/System.h"
#include "engine/platform/Input.h"

namespace Engine::Platform {

class InputSystem : public Core::ISystem {
public:
    /// Drives the given input (the game's Input::Main() by default); it must outlive this system.
    explicit InputSystem(Input& input = Input::Main()) : _input(input) {}

    /// The input phase: applies this frame's input.
    Core::SystemOrder Order() const override { return Core::SystemOrder::Input; }
    void OnInput() override;
    /// Tells the input which scene started (a script's scene markers wait for it).
    void OnSceneLoaded(Core::Scene& scene) override;

private:
    Input& _input;
};

} // namespace Engine::Platform
