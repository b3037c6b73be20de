#pragma once
// Conversions between the game's maths types and Bullet's. Internal to
// engine/physics. The numbers carry over one to one: both use the same axes
// and the same quaternion formulas, so nothing is mirrored here.
#include "engine/physics/PhysicsTypes.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

namespace Engine::Physics::Detail {

inline btVector3 ToBt(const Math::Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBt(const Math::Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.Rotation), ToBt(p.Position)); }

inline Math::Vec3 FromBt(const btVector3& v) { return Math::Vec3(v.x(), v.y(), v.z()); }
inline Math::Quat FromBt(const btQuaternion& q) { return Math::Quat(q.w(), q.x(), q.y(), q.z()); }
inline Pose FromBt(const btTransform& t) { return Pose{FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

} // namespace Engine::Physics::Detail
