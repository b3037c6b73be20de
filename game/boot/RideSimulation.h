#pragma once
// RideSimulation — a ride without a window: a World with physics and input,
// the game's types registered, a course scene loaded, input scripts played
// into it and fixed frames stepped. The ride tests and the ride benchmark use
// it; the trace lines are collected in memory (and written to a file when
// asked), exactly as `glacemut --headless --trace FILE` writes them.
//
// One simulation at a time (it makes its World current and owns the game's
// Input while it lives). Main thread.
#include "engine/anim/AnimationSystem.h"
#include "engine/platform/InputScript.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Core {
class World;
}
namespace Engine::Physics {
class PhysicsSystem;
}
namespace Engine::UI {
class UISystem;
}
namespace Game::Player {
class PlayerController;
}

namespace Game::Boot {

struct RideSimulationOptions {
    /// The scene under assets/scenes/, or a course under assets/levels/.
    std::string Scene = "TestSlope";
    /// The spawner the ride starts at (by object name); empty keeps the scene's starting spawner.
    std::string StartSpawner;
    /// The fixed frame delta.
    double FrameDelta = 1.0 / 60.0;
    /// Collect the trace lines.
    bool Trace = true;
    /// The assets folder; empty: the source tree's.
    std::string AssetsDir;
};

class RideSimulation {
public:
    explicit RideSimulation(RideSimulationOptions options = {});
    ~RideSimulation();
    RideSimulation(const RideSimulation&) = delete;
    RideSimulation& operator=(const RideSimulation&) = delete;

    /// Plays an input script from the next frame on.
    void Play(Engine::Platform::InputScript script);
    /// Steps frames of the fixed delta.
    void Frames(int count);
    /// Steps whole frames covering this many seconds.
    void Seconds(double seconds);

    /// The spawned rider (null before the first frame, or without a starting spawner).
    Player::PlayerController* Player() const;
    /// Every trace line so far.
    const std::vector<std::string>& Trace() const { return _trace; }
    /// The trace as one text, a line each.
    std::string TraceText() const;

    Engine::Core::World& World() { return *_world; }
    Engine::Physics::PhysicsSystem& Physics() { return *_physics; }

private:
    RideSimulationOptions _options;
    // Torn down in reverse: physics before its World, the input system after it.
    std::unique_ptr<class RideInputSystem> _input;
    Engine::Anim::AnimationSystem _animation;
    std::unique_ptr<Engine::Core::World> _world;
    std::unique_ptr<Engine::Physics::PhysicsSystem> _physics;
    std::unique_ptr<Engine::UI::UISystem> _ui; // routes the fingers to the HUD's widgets
    std::vector<std::string> _trace;
};

} // namespace Game::Boot
