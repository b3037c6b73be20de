/*
 * Implements the vector helpers on top of Dot and Magnitude, with small-length checks ahead of the
 * divisions. Angles are clamped before acos, and the turning and moving functions return the
 * target itself, or its direction, once it is within one step, so repeated calls settle instead of
 * overshooting.
 */
#include "engine/math/Vector.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace Engine::Math {

float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float SqrMagnitude(const Vec3& v) { return Dot(v, v); }
float Magnitude(const Vec3& v) { return std::sqrt(SqrMagnitude(v)); }
float Distance(const Vec3& a, const Vec3& b) { return Magnitude(a - b); }
Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Vec3 Normalize(const Vec3& v)
{
    const float length = Magnitude(v);
    return length > c_normalizeEpsilon ? v / length : Vec3(0.0f);
}

float Angle(const Vec3& from, const Vec3& to)
{
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can put the cosine of parallel vectors just above 1, where acos gives NaN.
    const float cosine = Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * c_rad2Deg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis)
{
    // From +Z to +X about +Y the cross product is +Y, so the result is +90; swapping from and to
    // gives -90.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

// normal must have unit length, while its sign does not matter: (1, -1, 0) about (0, 1, 0) has a
// dot product of -1 and becomes (1, 1, 0).
Vec3 Reflect(const Vec3& direction, const Vec3& normal) { return direction - 2.0f * Dot(normal, direction) * normal; }

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance)
{
    const Vec3 delta = target - current;
    const float distance = Magnitude(delta);
    // The zero test matters for a negative maxDistance, which would otherwise reach 0 / 0 below.
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistance;
}

Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

bool ApproxEqual(const Vec3& a, const Vec3& b) { return SqrMagnitude(a - b) < 1e-10f; }

namespace {
// Any unit vector perpendicular to v; used when two directions are opposite
// and their cross product gives no turning axis.
Vec3 AnyPerpendicular(const Vec3& v)
{
    // The cross product needs an axis well away from v. A unit v with |x| of 0.9 or more has |y|
    // below 0.44, so Y serves there.
    const Vec3 axis = std::fabs(v.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return Normalize(Cross(v, axis));
}
} // namespace

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadians, float maxLengthDelta)
{
    const float currentLength = Magnitude(current);
    const float targetLength = Magnitude(target);
    // A vector this short has no usable direction to turn, so it moves in a straight line, limited
    // by maxLengthDelta alone.
    if (currentLength <= c_normalizeEpsilon || targetLength <= c_normalizeEpsilon)
        return MoveTowards(current, target, maxLengthDelta);

    const Vec3 from = current / currentLength;
    const Vec3 to = target / targetLength;
    const float cosine = Clamp(Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    const float length = Math::MoveTowards(currentLength, targetLength, maxLengthDelta);
    if (angle <= maxRadians)
        return to * length;

    // Turn within the plane of the two directions by maxRadians.
    Vec3 side = to - from * cosine;
    // side is the part of to at right angles to from. It vanishes for opposite directions, where
    // any perpendicular will do. Turning +Z towards +X by 0.5 radians gives about (0.48, 0, 0.88).
    side = SqrMagnitude(side) > 1e-12f ? Normalize(side) : AnyPerpendicular(from);
    const Vec3 direction = from * std::cos(maxRadians) + side * std::sin(maxRadians);
    return direction * length;
}

} // namespace Engine::Math
