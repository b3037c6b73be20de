/*
 * Builds, reads back and blends rotations as quaternions. Construction and Euler read-back work in
 * double and narrow to float at the end, while comparison and interpolation stay in float.
 * Degenerate input (a zero axis, a zero direction, a zero quaternion) falls back to the identity
 * or to zero angles instead of dividing by nearly zero. RotateTowards measures with Angle and then
 * hands the turn to Slerp, and LookRotation falls back on FromToRotation, which itself ends in
 * AngleAxis.
 */
#include "engine/math/Rotation.h"

#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace Engine::Math {
namespace {

constexpr double c_pi = 3.14159265358979323846;
constexpr float c_equalDot = 1.0f - 1e-6f;

// Built in double so that cos(90 deg) is 6e-17 rather than -4e-8: the float
// rounding then lands the components, and their read-back, on exact values.
Quat AxisRotation(double degrees, double ax, double ay, double az)
{
    // A quaternion holds half the turn, hence 360 rather than 180: 90 degrees gives pi/4. The axis
    // must already have unit length.
    const double half = degrees * c_pi / 360.0;
    const double s = std::sin(half);
    return Quat(static_cast<float>(std::cos(half)), static_cast<float>(ax * s), static_cast<float>(ay * s),
                static_cast<float>(az * s));
}

// Narrowing comes before wrapping, so a tiny negative angle that would round up to 360 is caught
// by WrapDegrees and becomes 0.
float ToWrappedDegrees(double radians) { return WrapDegrees(static_cast<float>(radians * 180.0 / c_pi)); }

} // namespace

Quat Identity() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

Quat AngleAxis(float degrees, const Vec3& axis)
{
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12)
        return Identity();
    return AxisRotation(degrees, axis.x / length, axis.y / length, axis.z / length);
}

Quat Euler(float x, float y, float z)
{
    return AxisRotation(y, 0, 1, 0) * AxisRotation(x, 1, 0, 0) * AxisRotation(z, 0, 0, 1);
}

Quat Euler(const Vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vec3 EulerAngles(const Quat& qf)
{
    const double w = qf.w, x = qf.x, y = qf.y, z = qf.z;
    const double norm = w * w + x * x + y * y + z * z;
    if (norm < 1e-24)
        return Vec3(0.0f);
    // Dividing by the squared length lets q be unnormalised: at length 2 the products below grow
    // fourfold, and s shrinks from 2 to 0.5 to cancel that.
    const double s = 2.0 / norm;
    // Rotation matrix entries of R = Ry * Rx * Rz that the angles come from.
    const double m00 = 1.0 - s * (y * y + z * z);
    const double m02 = s * (x * z + w * y);
    const double m10 = s * (x * y + w * z);
    const double m11 = 1.0 - s * (x * x + z * z);
    const double m12 = s * (y * z - w * x);
    const double m20 = s * (x * z - w * y);
    const double m22 = 1.0 - s * (x * x + y * y);

    // m12 is -sin(X). Rounding can push it slightly past 1, where asin would return NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    const double angleX = std::asin(sinX);
    double angleY, angleZ;
    // The limit lies about 0.03 degrees from vertical. Closer than that, both arguments of each
    // atan2 shrink towards 0 and the split between Y and Z becomes noise.
    if (std::fabs(sinX) < 0.9999999) {
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so
        // all of it goes to Y.
        angleY = std::atan2(-m20, m00);
        angleZ = 0.0;
    }
    return Vec3(ToWrappedDegrees(angleX), ToWrappedDegrees(angleY), ToWrappedDegrees(angleZ));
}

Quat WithEulerY(const Quat& q, float yDegrees)
{
    const Vec3 angles = EulerAngles(q);
    return Euler(angles.x, yDegrees, angles.z);
}

float Dot(const Quat& a, const Quat& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

bool ApproxEqual(const Quat& a, const Quat& b) { return Dot(a, b) > c_equalDot; }

Quat Normalize(const Quat& q)
{
    const float length = std::sqrt(Dot(q, q));
    if (length < 1e-12f)
        return Identity();
    return Quat(q.w / length, q.x / length, q.y / length, q.z / length);
}

float Angle(const Quat& a, const Quat& b)
{
    // fabs makes q and -q measure as 0 degrees apart, although ApproxEqual tells them apart. The
    // cap at 1 keeps acos from returning NaN when rounding lifts the dot product.
    const float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return dot > c_equalDot ? 0.0f : std::acos(dot) * 2.0f * c_rad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t)
{
    t = Clamp01(t);
    Quat target = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        // -b is the same rotation as b but lies on the near side of a, so the blend takes the
        // shorter arc.
        target = -b;
        cosine = -cosine;
    }
    if (cosine > 0.9995f) {
        // Nearly the same rotation: a normalised lerp avoids dividing by sin(~0).
        return Normalize(Quat(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                              a.z + (target.z - a.z) * t));
    }
    // cosine is at most 0.9995 here, so sinAngle is at least about 0.03 and the divisions below
    // stay well conditioned.
    const float angle = std::acos(cosine);
    const float sinAngle = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sinAngle;
    const float wb = std::sin(t * angle) / sinAngle;
    return Normalize(
        Quat(a.w * wa + target.w * wb, a.x * wa + target.x * wb, a.y * wa + target.y * wb, a.z * wa + target.z * wb));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Angle returns exactly 0 for nearly equal rotations, so the exact test works and also keeps
    // the division below from dividing by 0.
    if (angle == 0.0f)
        return to;
    // With 90 degrees to go and a step of 30, t is 1/3. A negative step gives a negative t, which
    // Slerp clamps to 0, so the result stays at from.
    return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quat FromToRotation(const Vec3& from, const Vec3& to)
{
    const Vec3 a = Math::Normalize(from);
    const Vec3 b = Math::Normalize(to);
    // Math::Normalize returns an exact zero vector for tiny input, which makes comparing with 0
    // reliable.
    if (SqrMagnitude(a) == 0.0f || SqrMagnitude(b) == 0.0f)
        return Identity();
    const float cosine = Clamp(Math::Dot(a, b), -1.0f, 1.0f);
    if (cosine > 1.0f - 1e-6f)
        return Identity();
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: any perpendicular axis gives the half turn.
        Vec3 axis = Cross(Vec3(1, 0, 0), a);
        // When a itself lies along X the first cross product vanishes; Y is then perpendicular to
        // it.
        if (SqrMagnitude(axis) < 1e-6f)
            axis = Cross(Vec3(0, 1, 0), a);
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(std::acos(cosine) * c_rad2Deg, Cross(a, b));
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 f = Math::Normalize(forward);
    if (SqrMagnitude(f) == 0.0f)
        return Identity();
    // up need not be perpendicular to forward, so the cross product can be shorter than 1 and has
    // to be normalised. f and r are then perpendicular unit vectors, which makes u unit length
    // too.
    Vec3 r = Math::Normalize(Cross(up, f));
    if (SqrMagnitude(r) == 0.0f) {
        // up is parallel to forward: turn from +Z instead, keeping no roll.
        return FromToRotation(Vec3(0, 0, 1), f);
    }
    const Vec3 u = Cross(f, r);
    // Columns right, up, forward form the rotation matrix.
    return Normalize(glm::quat_cast(Mat3(r, u, f)));
}

Vec3 Forward(const Quat& q) { return q * Vec3(0, 0, 1); }
Vec3 Right(const Quat& q) { return q * Vec3(1, 0, 0); }
Vec3 Up(const Quat& q) { return q * Vec3(0, 1, 0); }

} // namespace Engine::Math
