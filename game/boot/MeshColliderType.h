#pragma once
// The MeshCollider of scene files. Its "mesh" is the same description a
// MeshRenderer takes (engine/geometry/MeshDesc.h), so a terrain strip,
// kicker or halfpipe collides exactly where it is drawn. It is registered by
// the game rather than by the physics layer because only the game links both
// the mesh generators and the physics.
//
//   { "type": "MeshCollider", "mesh": { "shape": "Kicker", ... }, "convex": false,
//     "isTrigger": false, "center": [0, 0, 0], "friction": 0.1, "bounciness": 0 }
//
// A bad mesh description fails the load with the file and the field.
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Boot {

/// Registers MeshCollider; call after the render types (it reads their MeshDesc record).
void RegisterMeshColliderType(Engine::Core::TypeRegistry& types);

} // namespace Game::Boot
