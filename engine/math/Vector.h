#pragma once
// Vector helpers in the game's conventions.
//
// Zero and tiny vectors never produce NaN: Normalize gives (0,0,0) below a
// length of 1e-5 and Angle of a zero vector is 0. A NaN that reached a rigid
// body would poison the whole physics world.
#include "engine/math/Types.h"

namespace Engine::Math {

inline constexpr float c_normalizeEpsilon = 1e-5f;

/// v / |v|, or (0,0,0) when |v| <= 1e-5.
Vec3 Normalize(const Vec3& v);
/// Length of v.
float Magnitude(const Vec3& v);
/// Squared length of v.
float SqrMagnitude(const Vec3& v);
/// Distance between two points.
float Distance(const Vec3& a, const Vec3& b);
/// Dot product.
float Dot(const Vec3& a, const Vec3& b);
/// Cross product; Cross(up, forward) == right in this frame.
Vec3 Cross(const Vec3& a, const Vec3& b);
/// Component-wise product.
Vec3 Scale(const Vec3& a, const Vec3& b);
/// Unsigned angle in degrees between two directions, in [0, 180]; 0 for zero vectors.
float Angle(const Vec3& from, const Vec3& to);
/// The full 3-D angle between from and to (not projected on a plane), signed by
/// the side of axis that from x to points to; a zero triple product counts as +.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Reflection of direction about a plane with the given normal.
Vec3 Reflect(const Vec3& direction, const Vec3& normal);
/// Turns current towards target by at most maxRadians and changes its length
/// towards target's by at most maxLengthDelta (0 keeps the length).
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxLengthDelta);
/// Moves a point towards target by at most maxDistance.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
/// a + (b - a) * t with t clamped to [0, 1].
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
/// True when the points are closer than 1e-5.
bool ApproxEqual(const Vec3& a, const Vec3& b);

} // namespace Engine::Math
