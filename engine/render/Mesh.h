#pragma once
// Engine::Render::Mesh — geometry shared by renderers: the CPU MeshData plus
// its bounds. The renderer uploads it on first draw and keeps the GPU copy in
// its own cache (keyed by Id), so a Mesh never needs a GL context and can be
// made, shared and dropped headless.
//
// Main thread.
#include "engine/geometry/MeshData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine::Render {

class Mesh {
public:
    Mesh(std::string name, Geometry::MeshData data);

    /// Shares geometry in one call: std::make_shared with a name.
    static std::shared_ptr<Mesh> Make(std::string name, Geometry::MeshData data);

    const std::string& Name() const { return _name; }
    const Geometry::MeshData& Data() const { return _data; }
    /// Replaces the geometry (the GPU copy follows on the next draw) and
    /// drops the distant version, which showed the old shape.
    void SetData(Geometry::MeshData data);

    /// A cheaper version of the same shape for distant views (fewer faces,
    /// the same size and colours); merged static geometry uses it beyond the
    /// quality's detail distance. Null when the mesh has none.
    const Geometry::MeshData* FarData() const { return _far ? &*_far : nullptr; }
    void SetFarData(Geometry::MeshData data);

    /// Local-space bounds.
    const Math::Vec3& BoundsMin() const { return _boundsMin; }
    const Math::Vec3& BoundsMax() const { return _boundsMax; }

    /// Process-unique, never reused: the renderer's cache key.
    std::uint64_t Id() const { return _id; }
    /// Grows with every SetData.
    std::uint64_t Version() const { return _version; }

private:
    std::string _name;
    Geometry::MeshData _data;
    std::optional<Geometry::MeshData> _far;
    Math::Vec3 _boundsMin{0.0f};
    Math::Vec3 _boundsMax{0.0f};
    std::uint64_t _id;
    std::uint64_t _version = 1;
};

} // namespace Engine::Render
