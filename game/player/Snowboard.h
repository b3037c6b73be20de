#pragma once
// Snowboard — the board child of the rider. It owns the contact flags that
// everybody reads (grounded, trampoline, rail, halfpipe jump, falling, wall,
// rail side), probes the surroundings every frame for walls, rail sides and a
// rail to hop onto, measures the height above ground while airborne, keeps a
// one-shot marker of the last landing or take-off, and drives the board's
// snow trail and air trails.
//
// The ground detector on the rider's root pushes the debounced grounded and
// trampoline flags in; the controller and the trick components read them.
// While the rider is replaced by the rag-doll the rider is inactive and the
// board does not run. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/HandlerList.h"
#include "game/player/PlayerGroundStates.h"

#include <array>
#include <optional>
#include <string>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::Render {
class ParticleSystem;
class TrailRenderer;
} // namespace Engine::Render

namespace Game::Player {

class PlayerController;
struct SnowboardSettings;

enum class RailDetectDirection { None = 0, Left = 1, Right = 2, Front = 3, Back = 4 };

struct SphereRay {
    Engine::Math::Vec3 Origin{0.0f};
    Engine::Math::Vec3 Direction{0.0f, 0.0f, 1.0f};
    float Radius = 0.0f;
};

struct RailRay {
    Engine::Math::Vec3 Origin{0.0f};
    Engine::Math::Vec3 Direction{0.0f, 0.0f, 1.0f};
    RailDetectDirection Label = RailDetectDirection::None;
};

class Snowboard final : public Engine::Core::Component {
public:
    Snowboard() = default;
    /// Clones copy the authored fields; contact state and listeners start afresh.
    Snowboard(const Snowboard& other);

    static void Register(Engine::Core::TypeRegistry& types);

    // --- Contact flags ---------------------------------------------------------
    bool IsGrounded() const { return _isGrounded; }
    /// Ground change: marker, OnGroundChanged, trails, landing resets (see the .cpp).
    void SetGrounded(bool value);
    bool IsOnTrampoline() const { return _isOnTrampoline; }
    void SetOnTrampoline(bool value) { _isOnTrampoline = value; }
    bool IsOnRail() const { return _isOnRail; }
    void SetOnRail(bool value);
    bool IsHalfpipeJump() const { return _isHalfpipeJump; }
    void SetHalfpipeJump(bool value);
    bool IsOnHalfpipe() const { return _isOnHalfpipe; }
    void SetOnHalfpipe(bool value);
    bool IsFallingDown() const { return _isFallingDown; }
    void SetFallingDown(bool value) { _isFallingDown = value; }
    bool IsHitToWall() const { return _isHitToWall; }
    void SetHitToWall(bool value);
    bool IsHitToRails = false;
    Engine::Math::Vec3 HitNormal{0.0f};

    // --- Rail search ------------------------------------------------------------------
    bool IsAnyRailsBeside = false;
    std::optional<Engine::Physics::QueryHit> IsAnyRailsBesideHitInfo;
    std::string RailName;

    // --- Ground ---------------------------------------------------------------------------
    /// Distance straight down to the ground layers, updated only in the air.
    float ToGroundDistance = 0.0f;
    /// The one-shot marker of the last ground change (None once settled).
    GroundCheckStates GroundState = GroundCheckStates::None;

    // --- Events -----------------------------------------------------------------------------
    Core::HandlerList<bool> OnGroundChanged;
    Core::HandlerList<> OnFallingUpdate;

    // --- Trails --------------------------------------------------------------------------------
    /// Both air trails emit exactly when start and |turn| > 0.25; the back one is |turn| wide.
    void TrailsAirSet(bool start, float turn);
    /// Lays the snow trail under the board (move) or lets the current one fade (not move).
    void TrailGroundSet(bool move, float turn);
    /// Whether a snow trail is being laid now.
    bool HasGroundTrail() const;

    // --- Parts the rail component uses ----------------------------------------------------
    Engine::Core::Handle<Engine::Core::GameObject> RailShiftPosRight;
    Engine::Core::Handle<Engine::Core::GameObject> RailShiftPosLeft;
    Engine::Core::Handle<Engine::Core::GameObject> RailCenter;
    Engine::Core::Handle<Engine::Render::ParticleSystem> RailSparks;
    Engine::Core::Handle<Engine::Render::TrailRenderer> AirFrontTrail;
    Engine::Core::Handle<Engine::Render::TrailRenderer> AirBackTrail;

    /// The owner; found among the parents when not set.
    PlayerController* Player();
    /// The tuning in use.
    const SnowboardSettings& Settings() const { return *_settings; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateProbes();
    void CheckFalling();
    void CheckObstacles();
    void CheckRails();

    std::string _settingsPath = "data/SnowboardSettings";
    const SnowboardSettings* _settings = nullptr;
    Engine::Core::Handle<PlayerController> _player;
    std::array<RailRay, 4> _checkRailRays{};
    std::array<SphereRay, 4> _obstacles{};
    double _groundStateChangeDelay = 0.0;
    Engine::Core::Handle<Engine::Render::TrailRenderer> _groundTrail;
    /// The ground trail's prefab could not be made: looked for once, not on every physics step.
    bool _groundTrailMissing = false;
    bool _isGrounded = false;
    bool _isOnTrampoline = false;
    bool _isOnHalfpipe = false;
    bool _isHalfpipeJump = false;
    bool _isFallingDown = false;
    bool _isHitToWall = false;
    bool _isOnRail = false;
};

} // namespace Game::Player
