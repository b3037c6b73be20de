#pragma once
// Rotations in the game's conventions.
//
// Angles are degrees. Euler angles apply Z first, then X, then Y
// (q = qY * qX * qZ), and read back into [0, 360): x lies in [0, 90] or
// [270, 360). Read-back is computed in double precision so that a rotation
// about a single axis gives back exactly the angle it was built from; the
// trick snapping compares yaw and roll with 0 and 180 exactly.
//
// Equality is approximate (dot > 1 - 1e-6) and q and -q compare different:
// AngleAxis(359.999, forward) is close to -identity and is "not the identity".
#include "engine/math/Types.h"

namespace Engine::Math {

/// The rotation that changes nothing.
Quat Identity();
/// Rotation by degrees about axis (normalised here); identity for a zero axis.
Quat AngleAxis(float degrees, const Vec3& axis);
/// Rotation from Euler angles in degrees: Z, then X, then Y.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
/// Euler angles of q in degrees, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
/// q with its Euler Y replaced and its X and Z kept.
Quat WithEulerY(const Quat& q, float yDegrees);
/// The shortest rotation that turns direction from into direction to;
/// identity when either is zero.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Rotation whose forward is forward and whose up is as close to up as
/// possible; identity for a zero forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
/// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
/// Turns from towards to by at most maxDegrees; returns to itself once there.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Angle in degrees between two rotations; 0 when they compare equal.
float Angle(const Quat& a, const Quat& b);
/// Approximate equality: dot(a, b) > 1 - 1e-6. q and -q differ.
bool ApproxEqual(const Quat& a, const Quat& b);
/// Dot product of the four components.
float Dot(const Quat& a, const Quat& b);
/// q normalised; identity for a zero quaternion.
Quat Normalize(const Quat& q);

/// The world axes of a rotation.
Vec3 Forward(const Quat& q);
Vec3 Right(const Quat& q);
Vec3 Up(const Quat& q);

} // namespace Engine::Math
