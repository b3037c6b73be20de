#pragma once
// The hand-over points between the ride and the parts built around it: the
// trick components on the rider (air, rail, halfpipe), the per-jump tricks
// bookkeeping and the ride's score manager, the rider's animation driver, the
// level's rails and spawn points, coins, and the ride's sounds.
//
// The ride calls these; the tricks, animation, level and sound modules
// implement them, so game/player never includes those modules (they include
// game/player, which would make the dependency circular). A component that
// implements one of these interfaces is found on the rider with an ordinary
// GetComponent<IAirTrick>() lookup. Every hook is optional: a rider without a
// trick component simply has no tricks.
//
// Main thread only.
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "game/player/PoseState.h"
#include "game/tricks/TrickVocabulary.h"

#include <string>

namespace Game::Player {

class BalancerManager;
class PlayerSpawner;
class Rails;
class Snowboard;

/// The ride's score manager, as the rider controller and coins use it.
class IScoreHooks {
public:
    virtual ~IScoreHooks() = default;
    /// The trick in progress failed (the rider hit a killer volume).
    virtual void TrickSetFailed() = 0;
    /// A stance switch was completed.
    virtual void TrickSwitchComplete() = 0;
};

/// The per-jump tricks bookkeeping the controller owns.
class ITricksState {
public:
    virtual ~ITricksState() = default;
    /// Both the spin state and the flip state back to Idle (rider reset).
    virtual void ResetSpinFlipStates() = 0;
};

/// The air-trick component on the rider.
class IAirTrick {
public:
    virtual ~IAirTrick() = default;
    /// The jump is over: false at take-off, true at a crash or respawn.
    virtual void Reset(bool isFalldown) = 0;
    /// The spin angle back to the stance's neutral value (every stance change).
    virtual void ResetHorizontalAngle() = 0;
    /// ResetHorizontalAngle, then the visual rotations updated (a stance switch).
    virtual void SwapPose() = 0;
};

/// The rail component on the rider.
class IRailTrick {
public:
    virtual ~IRailTrick() = default;
    /// The rail button was pressed with a rail beside the board: hop on if the level knows the rail.
    virtual void JumpOn() = 0;
    /// The hop-on routine, started on the rider when the state becomes IsJumpingToRails.
    virtual Engine::Core::Routine JumpOnStartAsync() = 0;
    /// The balance game of the slide (may be null before the first slide).
    virtual BalancerManager* Balancer() = 0;
};

/// On which side of a halfpipe the rider flies.
enum class HalfpipeSide { Left = 0, Right = 1 };

/// The halfpipe-jump component on the rider.
class IHalfpipeJump {
public:
    virtual ~IHalfpipeJump() = default;
    virtual HalfpipeSide Side() const = 0;
    /// Enabled by the board when the rider flies out of a halfpipe wall.
    virtual void SetJumpEnabled(bool enabled) = 0;
};

/// A pick-up the rider collects through a trigger tagged "Coin".
class ICoinPickup {
public:
    virtual ~ICoinPickup() = default;
    /// Hands the coin to the score manager (may be null outside a level) and plays its sound.
    virtual void Handle(IScoreHooks* scoreManager) = 0;
};

/// The rider's animation driver on its visual child.
class IRiderAnimation {
public:
    virtual ~IRiderAnimation() = default;
    virtual void StartMove(float speed, float turn, bool accelerate) = 0;
    virtual void AnimateBrake(bool value) = 0;
    virtual void Falldown() = 0;
    virtual void Standup() = 0;
    // The board's and the stance's news, passed on by the rider controller.
    virtual void OnGroundChanged(bool isGrounded) = 0;
    virtual void OnFallingUpdate(bool isFallingDown) = 0;
    virtual void OnPoseChangedHandler(PoseState pose) = 0;
    // The trick components' poses; a driver without them shows none.
    /// Tricks run in the air, with the stick's x as the spin direction.
    virtual void SetTricksStarted(bool /*started*/, float /*direction*/) {}
    /// A grab is shown (or hidden with GrabTypes::None).
    virtual void AnimateGrab(bool /*grab*/, Tricks::GrabTypes /*type*/) {}
    /// The rail pose of a slide, leaning by the balance.
    virtual void RailSliding(Tricks::RailSlidingTypes /*type*/, bool /*isFromFace*/, bool /*start*/, float /*pitch*/) {}
};

/// The level's rails and spawn points.
class ILocation {
public:
    virtual ~ILocation() = default;
    /// The first spawner marked as the starting point, or null.
    virtual PlayerSpawner* GetStartingSpawner() = 0;
    /// The spawner nearest to position (the earliest of equally near ones), or null.
    virtual PlayerSpawner* GetClosedSpawner(const Engine::Math::Vec3& position) = 0;
    /// The first rail whose object name equals railName, or null.
    virtual Rails* GetRailByName(const std::string& railName) = 0;
};

/// The ride's sounds, named as the sound manager names them.
class IRideSounds {
public:
    virtual ~IRideSounds() = default;
    virtual void WindPlay(bool play) = 0;
    virtual void WindVolumeUpdate(float speedDiff) = 0;
    virtual void MovePlay(bool play) = 0;
    virtual void MoveFadeOut(float speedDiff) = 0;
    virtual void SnowboardPlayStop(bool play) = 0;
    virtual void MoveRailsPlay(bool play) = 0;
    virtual void Click() = 0;
};

/// Where the ride finds the parts that are not components of the rider.
/// The game's registration installs them; unset hooks do nothing.
struct RideServices {
    /// The ride's score manager, or null outside a level.
    static IScoreHooks* (*FindScoreManager)();
    /// Creates the tricks bookkeeping for a rider (null: none).
    static ITricksState* (*CreateTricksManager)(IScoreHooks* scoreManager);
    /// Releases what CreateTricksManager made.
    static void (*DestroyTricksManager)(ITricksState* tricks);
    /// Switches on the HUD toggle of a letter (index 0..7 of G-L-A-C-E-M-U-T).
    static void (*ShowLetter)(int index);
    /// The sounds; a silent stand-in until the sound manager is installed.
    static IRideSounds& Sounds();
    static void SetSounds(IRideSounds* sounds);
};

} // namespace Game::Player
