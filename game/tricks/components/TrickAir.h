#pragma once
// Game::Tricks::Components::TrickAir — spins, flips and grabs in the air.
//
// Sits on the rider. In the air it turns stick and grab buttons into a spin
// angle about the up axis and a flip angle about the forward axis, rotates the
// visual rider by them relative to the body, counts every completed half spin
// and full flip, finishes a released rotation by itself (the snap), and judges
// the landing: a bad spin or flip angle, or a grab still held, crashes the
// rider. Completed units and grabs go to the tricks manager, which passes them
// on to the score manager. Angles are degrees.
//
// The rider controller binds it (SetRider) and calls Reset at take-off, at a
// crash and on respawn, and ResetHorizontalAngle on every stance change. The
// rail component finishes and resets running rotations through the public
// steps below. Without a bound rider the component does nothing.
//
// Main thread; Update runs every frame, Step(dt) is the same step with an
// explicit frame time (tests and benchmarks).
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "game/player/RideHooks.h"
#include "game/tricks/TrickVocabulary.h"

#include <memory>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Components {

class ControllerRider;
class TrickRider;

class TrickAir : public Engine::Core::Component, public Player::IAirTrick {
public:
    /// The flip target angle, just short of a full turn.
    static constexpr float c_checkFlipAngle = 359.999f;
    /// One spin unit.
    static constexpr float c_checkSpinAngle = 180.0f;

    TrickAir();
    /// A clone (of a rider template) starts a fresh jump and binds its own rider.
    TrickAir(const TrickAir& other);
    ~TrickAir() override;

    /// The rider this component reads and acts on; null unbinds. Without one
    /// the component binds the PlayerController of its object when it wakes.
    void SetRider(TrickRider* rider) { _player = rider; }

    // --- Frame ----------------------------------------------------------------
    void Awake() override;
    void Update() override;
    /// The per-frame step with the frame time given.
    void Step(float dt);

    // --- Called by the controller and the rail ------------------------------------
    /// The jump is over (take-off and landing with false, crash and respawn with true).
    void Reset(bool isFalldown) override;
    /// Both rotations become the identity, the angles their stance's rest.
    void ResetTotal();
    /// The spin angle becomes the stance's rest: 0 in Switch, 180 in Regular.
    void ResetHorizontalAngle() override;
    /// ResetHorizontalAngle, then UpdateRotations.
    void SwapPose() override;
    /// Applies the angles to the visual rider (with the steering tilt on the ground).
    void UpdateRotations();
    /// Finishes a released flip by a step factor (not seconds).
    void CompleteFlip(float time);
    /// Finishes a released spin by a step factor (not seconds).
    void CompleteSpin(float time);
    void CompleteFlipReset();
    void CompleteSpinReset();
    /// Starts a grab on a press, completes it on release.
    void ProcessGrabs();

    // --- Read by the rail and by tests ------------------------------------------------
    float HorizontalAngle() const { return _horizontalAngle; }
    float VerticalAngle() const { return _verticalAngle; }
    /// The spin rotation as last applied.
    const Engine::Math::Quat& SpinRotation() const { return _hRotation; }
    /// The flip rotation as last applied.
    const Engine::Math::Quat& FlipRotation() const { return _vRotation; }
    float SpinAngleCurrent() const { return _spinAngleCurrent; }
    float FlipAngleCurrent() const { return _flipAngleCurrent; }
    float TiltAngle() const { return _tiltAngle; }

    static void Register(Engine::Core::TypeRegistry& types);

private:
    void HorizontalAngle(float value);
    void UpdateOnAir(float dt);
    void CheckFlipsAndSpins();
    void UpdateTilts();
    /// +1 when the visual rider faces the rider's way, else -1.
    float FlipOrientation() const;
    float StickX() const;
    void Land();

    float _verticalAngle = 0.0f;
    float _horizontalAngle = 0.0f;
    float _snapHorizontalAngle = 0.0f;
    Engine::Math::Quat _vRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Math::Quat _hRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _prevSpinCount = 0.0f;
    int _currentSpinDirection = 1;
    float _flipAngleCurrent = 0.0f;
    float _spinAngleCurrent = 0.0f;
    float _tickTrickTimer = 0.0f;
    float _tiltAngle = 0.0f;
    /// The frame time of the step in progress.
    float _dt = 0.0f;
    TrickRider* _player = nullptr;
    std::unique_ptr<ControllerRider> _controllerRider;
};

} // namespace Game::Tricks::Components
