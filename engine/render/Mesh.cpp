/*
 * Keeps bounds and version in step with the geometry: SetData renews both and drops the far mesh,
 * so SetFarData has to come after it.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <utility>

namespace Engine::Render {

namespace {
std::atomic<std::uint64_t> s_nextId{1};
}

Mesh::Mesh(std::string name, Geometry::MeshData data) : _name(std::move(name)), _id(s_nextId++)
{
    SetData(std::move(data));
    // SetData has just raised it to 2; a new mesh starts at 1.
    _version = 1;
}

std::shared_ptr<Mesh> Mesh::Make(std::string name, Geometry::MeshData data)
{
    return std::make_shared<Mesh>(std::move(name), std::move(data));
}

void Mesh::SetData(Geometry::MeshData data)
{
    _data = std::move(data);
    _boundsMin = _data.BoundsMin();
    _boundsMax = _data.BoundsMax();
    _far.reset();
    ++_version;
}

void Mesh::SetFarData(Geometry::MeshData data)
{
    _far = std::move(data);
    ++_version;
}

} // namespace Engine::Render
