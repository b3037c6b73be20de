#pragma once
// Game::Tricks::Components::TrickRider — what the trick components need of
// the rider they sit on.
//
// The air, rail and halfpipe components read the rider's movement state,
// board contact, stance, transforms and stick, and act back on it (a crash, a
// state change, the board's trails, the animation). They go through this
// interface rather than through the rider controller itself: the controller
// also calls into them, and the interface keeps the two libraries from
// depending on each other. The controller implements it; tests use a small
// scripted rider. Every call is on the main thread, inside the component's
// own frame or physics step.
#include "engine/math/Types.h"
#include "game/tricks/TrickVocabulary.h"

#include <string>

namespace Game::Player {
class PlayerSettings;
}

namespace Game::Tricks::Scoring {
class TricksManager;
class ScoreManager;
} // namespace Game::Tricks::Scoring

namespace Game::Tricks::Components {

/// The joystick's last decided axis.
enum class StickAxis : int { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

/// The board's one-shot marker of the last ground change.
enum class GroundMarker : int { None = 0, InAir = 1, Grounded = 2 };

class TrickRider {
public:
    virtual ~TrickRider() = default;

    // --- State ---------------------------------------------------------------
    /// The state has any of Stopped, IsOnRails, IsJumpingToRails, IsOutOfRails:
    /// the air tricks rest.
    virtual bool AirTricksPaused() const = 0;
    /// The board's debounced ground contact.
    virtual bool IsGrounded() const = 0;
    /// The board's marker: Grounded right after touching down, None once settled.
    virtual GroundMarker GroundState() const = 0;
    virtual bool IsOnTrampoline() const = 0;
    /// The stance is Switch (0 faces the travel direction there, 180 in Regular).
    virtual bool IsSwitchStance() const = 0;
    /// Name of the last area volume entered; empty after every landing.
    virtual const std::string& Area() const = 0;

    // --- Transforms ------------------------------------------------------------
    /// The rider body's world rotation.
    virtual Engine::Math::Quat BodyRotation() const = 0;
    /// Places the visual rider (the controller's Child) by its world rotation.
    virtual void SetVisualRotation(const Engine::Math::Quat& world) = 0;
    /// Forward axis of the rider's root.
    virtual Engine::Math::Vec3 RiderForward() const = 0;
    /// Forward axis of the visual rider.
    virtual Engine::Math::Vec3 VisualForward() const = 0;
    /// Forward axes of the ForwardChild marker and of ForwardBase (the heading).
    virtual Engine::Math::Vec3 ForwardChildForward() const = 0;
    virtual Engine::Math::Vec3 ForwardBaseForward() const = 0;

    // --- Stick -------------------------------------------------------------------
    /// False while no joystick exists: no stick, no grabs.
    virtual bool HasJoystick() const = 0;
    virtual StickAxis Axis() const = 0;
    /// The stick, length at most 1.
    virtual Engine::Math::Vec2 StickDirection() const = 0;
    virtual bool AnyGrabPressed() const = 0;
    virtual bool IsGrabLeftPressed() const = 0;
    virtual GrabCombination GrabCombo() const = 0;
    /// Scales the joystick's dead zone (0.5 halves it in the air).
    virtual void DetectSmoothValue(float value) = 0;

    // --- Acting back ---------------------------------------------------------------
    /// A failed landing: the rider crashes.
    virtual void Falldown() = 0;
    /// The board's air trails: emitting when start and |turn| > 0.25.
    virtual void TrailsAirSet(bool start, float turn) = 0;
    /// The animation is told whether tricks run, with the spin direction.
    virtual void SetTricksStarted(bool started, float direction) = 0;
    /// The animation shows or hides a grab.
    virtual void AnimateGrab(bool grab, GrabTypes type) = 0;

    // --- Halfpipe ----------------------------------------------------------------------
    /// The rider body's velocity.
    virtual Engine::Math::Vec3 BodyVelocity() const = 0;
    /// The rider is past the top of a halfpipe flight: the state becomes HalfpipeDown.
    virtual void EnterHalfpipeDown() = 0;

    // --- Collaborators ---------------------------------------------------------------
    virtual const Player::PlayerSettings& Settings() const = 0;
    virtual Scoring::TricksManager& Tricks() = 0;
};

} // namespace Game::Tricks::Components
