#pragma once
// Game::Tricks::Components::TrickHalfpipeJump — the top of a halfpipe flight.
//
// A rider leaving a halfpipe wall upwards rises, then falls back into the
// pipe. The board enables this component when the flight begins; at the first
// falling frame it decides on which side of the pipe the rider is (Side) from
// the rider's yaw, switches the rider to HalfpipeDown and disables itself.
// The controller then turns the rider to face down the wall by Side.
//
// The controller disables it when it first looks it up. Main thread.
#include "engine/core/Component.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Components {

class TrickRider;

/// The side of the pipe decided at the top of the last halfpipe jump.
enum class Sides : int { _Unknown = 0, Left = 1, Right = 2 };

class TrickHalfpipeJump : public Engine::Core::Component {
public:
    void SetRider(TrickRider* rider) { _player = rider; }

    Sides Side() const { return _side; }
    void Side(Sides side) { _side = side; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// The frame step: nothing while the body still rises.
    void Step();

    static void Register(Engine::Core::TypeRegistry& types);

private:
    Sides _side = Sides::_Unknown;
    TrickRider* _player = nullptr;
};

} // namespace Game::Tricks::Components
