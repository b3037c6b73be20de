/*
 * Registers MeshCollider for scene files, with a "mesh" property that is read as a MeshDesc and
 * turned into collision geometry on the spot. CollisionMeshSource carries that geometry from the
 * property reader to the setter, which moves it into the collider.
 */
#include "game/boot/MeshColliderType.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/MeshShapes.h"
#include "engine/geometry/MeshDesc.h"

#include <memory>
#include <stdexcept>

namespace Game::Boot {

// Built while the file is read, so that bad generator parameters fail with the
// file and the field rather than later in Awake.
struct CollisionMeshSource {
    std::shared_ptr<const Engine::Physics::MeshGeometry> Built;
};

} // namespace Game::Boot

namespace Engine::Core {

// Has to be declared before RegisterMeshColliderType, whose Setter call uses it to read the
// property.
template <>
struct PropertyTraits<Game::Boot::CollisionMeshSource> {
    static std::string Expected() { return PropertyTraits<Geometry::MeshDesc>::Expected(); }
    static void Read(const Json& json, Game::Boot::CollisionMeshSource& value, ReadContext& context)
    {
        Geometry::MeshDesc desc;
        PropertyTraits<Geometry::MeshDesc>::Read(json, desc, context);
        // The generators report bad parameters as std::invalid_argument, which knows nothing of
        // the file; the read context takes over the message so that it is reported as a data
        // error.
        try {
            value.Built = Physics::GeometryOf(Geometry::BuildMesh(desc));
        } catch (const std::invalid_argument& error) {
            context.Fail(error.what());
        }
    }
};

} // namespace Engine::Core

namespace Game::Boot {

void RegisterMeshColliderType(Engine::Core::TypeRegistry& types)
{
    using Engine::Physics::MeshCollider;
    auto builder = types.Component<MeshCollider>("MeshCollider");
    MeshCollider::RegisterCommon(builder);
    builder.Setter<bool>("convex", [](MeshCollider& collider, bool convex) { collider.SetConvex(convex); })
        .Setter<CollisionMeshSource>(
            "mesh", [](MeshCollider& collider, CollisionMeshSource mesh) { collider.SetMesh(std::move(mesh.Built)); });
}

} // namespace Game::Boot
