/*
 * Moves and turns its object towards a goal placement worked out from a follow target and a look
 * target. Goal computes that placement without changing anything; Step blends towards it each
 * LateUpdate, while Snap applies it whole. Both targets go through Resolve, so a dead transform
 * simply stops having an influence.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/Time.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Engine::Render {

namespace {
// At sharpness 6 and dt 1/60 this is 1 - exp(-0.1), about 0.095 of the gap. Two half steps leave
// the same remainder as one full step.
float Blend(float sharpness, float dt) { return sharpness <= 0.0f ? 1.0f : 1.0f - std::exp(-sharpness * dt); }

// The rotation whose +Z points along direction with +Y as close to up as possible.
Math::Quat LookRotation(const Math::Vec3& direction)
{
    // The direction must not be zero; callers check its length first.
    const Math::Vec3 forward = glm::normalize(direction);
    Math::Vec3 right = glm::cross(Math::Vec3(0.0f, 1.0f, 0.0f), forward);
    // Looking straight up or down is parallel to the up vector and leaves no cross product, so
    // world X serves as right.
    if (glm::length(right) < 1e-5f)
        right = Math::Vec3(1.0f, 0.0f, 0.0f);
    right = glm::normalize(right);
    const Math::Vec3 up = glm::cross(forward, right);
    return glm::quat_cast(Math::Mat3(right, up, forward));
}
} // namespace

void CameraRig::SetFollowTarget(const Core::Transform& target)
{
    // The whole struct is replaced, so nothing of an earlier fixed point remains.
    _follow = {Core::Handle<Core::Transform>(target), Math::Vec3(0.0f), true, true};
}

void CameraRig::SetFollowPoint(const Math::Vec3& point) { _follow = {{}, point, false, true}; }

void CameraRig::SetLookTarget(const Core::Transform& target)
{
    _look = {Core::Handle<Core::Transform>(target), Math::Vec3(0.0f), true, true};
}

void CameraRig::SetLookPoint(const Math::Vec3& point) { _look = {{}, point, false, true}; }

void CameraRig::SetTarget(const Core::Transform& target)
{
    SetFollowTarget(target);
    SetLookTarget(target);
}

// Leaves point untouched when it returns false. A dead handle gives false although IsSet stays
// true.
bool CameraRig::Resolve(const Target& target, Math::Vec3& point)
{
    if (!target.IsSet)
        return false;
    if (!target.UsesTransform) {
        point = target.Point;
        return true;
    }
    const Core::Transform* t = target.Transform.Get();
    if (t == nullptr)
        return false;
    point = t->Position();
    return true;
}

bool CameraRig::Goal(Math::Vec3& position, Math::Quat& rotation) const
{
    Core::Transform& self = GetTransform();
    position = self.Position();
    rotation = self.Rotation();
    Math::Vec3 follow;
    if (Resolve(_follow, follow)) {
        Math::Vec3 offset = Offset;
        const Core::Transform* t = _follow.UsesTransform ? _follow.Transform.Get() : nullptr;
        if (OffsetIn == OffsetSpace::TargetYaw && t != nullptr) {
            const Math::Vec3 forward = t->Forward();
            // Yaw is 0 for a target facing +Z and 90 degrees for +X, where the offset (0, 3, -6)
            // becomes (-6, 3, 0), still behind it.
            const float yaw = std::atan2(forward.x, forward.z);
            // Only the heading: a rider flipping in the air must not flip the camera.
            if (glm::length(Math::Vec2(forward.x, forward.z)) > 1e-4f)
                offset = glm::angleAxis(yaw, Math::Vec3(0.0f, 1.0f, 0.0f)) * offset;
        }
        position = follow + offset;
    }
    Math::Vec3 look;
    // With nothing to look at, the current rotation is the goal. If the follow target has died as
    // well, the goal is the present placement and the rig stays put.
    if (!Resolve(_look, look))
        return _follow.IsSet;
    // Aims from the goal position, which is right for Snap; Step aims again from the smoothed
    // position.
    if (glm::length(look - position) > 1e-4f)
        rotation = LookRotation(look - position);
    return true;
}

void CameraRig::Step(float dt)
{
    Math::Vec3 position;
    Math::Quat rotation;
    if (!Goal(position, rotation))
        return;
    Core::Transform& self = GetTransform();
    const Math::Vec3 current = self.Position();
    const Math::Vec3 moved = glm::mix(current, position, Blend(PositionSharpness, dt));
    // The position is set before the rotation is worked out, because the aim depends on where the
    // camera ended up.
    self.SetPosition(moved);
    // Turn towards the look target from where the camera now stands.
    Math::Vec3 look;
    // Goal's rotation stays in use when there is no look point or the camera sits on it.
    Math::Quat goalRotation = rotation;
    if (Resolve(_look, look) && glm::length(look - moved) > 1e-4f)
        goalRotation = LookRotation(look - moved);
    self.SetRotation(glm::slerp(self.Rotation(), goalRotation, Blend(RotationSharpness, dt)));
}

void CameraRig::Snap()
{
    Math::Vec3 position;
    Math::Quat rotation;
    if (!Goal(position, rotation))
        return;
    GetTransform().SetPositionAndRotation(position, rotation);
}

void CameraRig::LateUpdate() { Step(Core::Time::Delta()); }

} // namespace Engine::Render
