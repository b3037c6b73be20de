#pragma once
// Turns a ShapeDesc into Bullet shapes. Internal to engine/physics.
//
// A collider becomes one or more leaf shapes (several for a compound), each
// with its pose in the collider's frame. Every leaf's user pointer is the
// collider, which is how contacts and query hits find their collider again.
#include "engine/physics/ShapeDesc.h"

#include <memory>
#include <vector>

class btCollisionShape;
class btTriangleIndexVertexArray;
struct btTriangleInfoMap;

namespace Engine::Physics::Detail {

struct BulletLeaves {
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    std::vector<Pose> Poses;
    std::unique_ptr<btTriangleIndexVertexArray> MeshInterface; ///< Triangle meshes only; the shape points into it.
    std::unique_ptr<btTriangleInfoMap> EdgeInfo;               ///< Triangle meshes only: internal edges (see below).
};

/// Builds the leaves of a validated description; userPointer goes on every leaf.
BulletLeaves BuildLeaves(const ShapeDesc& desc, void* userPointer);

} // namespace Engine::Physics::Detail
