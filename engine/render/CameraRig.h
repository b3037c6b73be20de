#pragma once
// Engine::Render::CameraRig — the follow camera: it trails a follow target at
// an offset and turns to a look-at target. Both targets are a transform or a
// fixed point and can change at any time (the level points it at the spawner,
// then at the rider's CameraLook).
//
// Smoothing is exponential, blend = 1 - exp(-sharpness * dt), so the camera
// closes the same fraction of the gap per second at any frame rate; a
// sharpness of 0 or less snaps. It moves its own object in LateUpdate, after
// the rider has moved; put the Camera on the same object or a child.
//
// Main thread.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace Engine::Render {

class CameraRig final : public Core::Component {
public:
    /// Where the camera sits relative to the follow target.
    enum class OffsetSpace : std::uint8_t {
        World,     ///< Offset in world axes.
        TargetYaw, ///< Offset turned with the target's heading (stays behind the rider).
    };

    Math::Vec3 Offset{0.0f, 3.0f, -6.0f};
    OffsetSpace OffsetIn = OffsetSpace::TargetYaw;
    /// Per second; how quickly the position catches up (0: at once).
    float PositionSharpness = 6.0f;
    /// Per second; how quickly the view turns to the look target (0: at once).
    float RotationSharpness = 10.0f;

    /// Follows a transform (a dead handle stops following, the camera stays).
    void SetFollowTarget(const Core::Transform& target);
    /// Follows a fixed point.
    void SetFollowPoint(const Math::Vec3& point);
    /// Looks at a transform.
    void SetLookTarget(const Core::Transform& target);
    /// Looks at a fixed point.
    void SetLookPoint(const Math::Vec3& point);
    /// Sets both targets to one transform.
    void SetTarget(const Core::Transform& target);

    /// Jumps to the goal placement now (after a respawn or a cut).
    void Snap();

    void LateUpdate() override;

private:
    struct Target {
        Core::Handle<Core::Transform> Transform;
        Math::Vec3 Point{0.0f};
        bool UsesTransform = false;
        bool IsSet = false;
    };
    bool Goal(Math::Vec3& position, Math::Quat& rotation) const;
    static bool Resolve(const Target& target, Math::Vec3& point);
    void Step(float dt);

    Target _follow;
    Target _look;
};

} // namespace Engine::Render
