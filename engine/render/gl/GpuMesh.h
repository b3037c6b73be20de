#pragma once
// Engine::Render::Gl::GpuMesh — triangles in GPU buffers with the renderer's
// vertex layout (PackedVertex), bound through one vertex array object.
//
// Attribute locations (shared by every lit shader): 0 position, 1 normal,
// 2 colour (RGBA8, normalised), 3 uv. Main thread, context current.
#include "engine/math/Types.h"
#include "engine/render/gl/Buffer.h"
#include "engine/geometry/MeshData.h"

#include <cstdint>
#include <vector>

namespace Engine::Render::Gl {

struct PackedVertex {
    Math::Vec3 Position;
    Math::Vec3 Normal;
    std::uint32_t Colour; ///< RGBA8, R in the lowest byte.
    Math::Vec2 Uv;
};

/// Packs a mesh's vertices, optionally transformed, tinted and with uvs scaled
/// and offset (static batching bakes all of these), appending to `out`.
void PackVertices(const Geometry::MeshData& mesh, const Math::Mat4& transform, const Math::Vec4& tint,
                  const Math::Vec4& uvTransform, std::vector<PackedVertex>& out);

class GpuMesh {
public:
    GpuMesh(const std::vector<PackedVertex>& vertices, const std::vector<std::uint32_t>& indices);
    /// Uploads a mesh as it is (local space, untinted).
    explicit GpuMesh(const Geometry::MeshData& mesh);

    /// Binds the vertex array.
    void Bind() const { _vao.Bind(); }
    /// Number of indices to draw.
    GLsizei IndexCount() const { return _indexCount; }

private:
    void Upload(const std::vector<PackedVertex>& vertices, const std::vector<std::uint32_t>& indices);

    VertexArray _vao;
    Buffer _vertices{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
    Buffer _indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
    GLsizei _indexCount = 0;
};

} // namespace Engine::Render::Gl
