#pragma once
// Small value types shared by the whole physics layer: poses, layers, freeze
// flags, collision modes and the query hit record.
//
// Space is the game's (X right, Y up, Z forward). Bullet's formulas are the
// same numbers in any handedness, so nothing here flips an axis.
#include "engine/math/Types.h"

#include <cstdint>

namespace Engine::Physics {

class PhysicsCollider;

/// Position and rotation of an object's origin in world space (no scale).
struct Pose {
    Math::Vec3 Position{0.0f};
    Math::Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};

    /// This pose applied after `local`: the world pose of something placed at `local` in this frame.
    Pose operator*(const Pose& local) const
    {
        return Pose{Position + Rotation * local.Position, Rotation * local.Rotation};
    }
    /// The pose that undoes this one.
    Pose Inverse() const
    {
        const Math::Quat inv = glm::inverse(Rotation);
        return Pose{inv * -Position, inv};
    }
};

/// Layers are numbered 0..31, as in the level data; a mask has bit n for layer n.
using LayerMask = std::uint32_t;
inline constexpr int c_layerCount = 32;
inline constexpr LayerMask c_allLayers = 0xFFFFFFFFu;
/// The mask with only `layer` set; 0 for a layer outside 0..31.
constexpr LayerMask LayerBit(int layer)
{
    return layer >= 0 && layer < c_layerCount ? (1u << static_cast<unsigned>(layer)) : 0u;
}

/// Axes a body may not move along or turn about, combined as bits.
/// Position axes are world axes; rotation axes are the body's own axes (see PhysicsBody).
enum Freeze : std::uint8_t {
    FreezeNone = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

/// Discrete checks overlaps at the end of each step; continuous also sweeps fast
/// bodies so that they cannot tunnel through thin geometry.
enum class CollisionMode : std::uint8_t { Discrete, Continuous };

/// What a ray cast or sphere sweep found.
struct QueryHit {
    Math::Vec3 Point{0.0f};  ///< Contact point on the hit collider, world space.
    Math::Vec3 Normal{0.0f}; ///< Surface normal of the hit collider at Point, unit length.
    float Distance = 0.0f;   ///< Distance travelled along the query direction.
    PhysicsCollider* Collider = nullptr;
};

/// Options every query takes besides its geometry.
struct QueryFilter {
    LayerMask Layers = c_allLayers;                ///< Only colliders on these layers are hit.
    const class PhysicsBody* IgnoreBody = nullptr; ///< This body's own colliders are skipped.
    bool HitTriggers = false;                      ///< Trigger colliders are skipped unless set.
};

} // namespace Engine::Physics
