/*
 * Turns CPU meshes into interleaved vertices and puts them, with their indices, into buffers tied
 * to one vertex array. Both constructors end in Upload; the one taking a mesh first runs
 * PackVertices with an identity transform and a white tint. PackVertices leaves indices alone, so
 * a caller appending several meshes must offset them itself.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/StreamVertex.h"

#include <cstddef>

namespace Engine::Render::Gl {

void PackVertices(const Geometry::MeshData& mesh, const Math::Mat4& transform, const Math::Vec4& tint,
                  const Math::Vec4& uvTransform, std::vector<PackedVertex>& out)
{
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // (1, 1, 0) into (0.5, 1, 0) before normalising. The transform must be invertible.
    const Math::Mat3 normalMatrix = glm::transpose(glm::inverse(Math::Mat3(transform)));
    // An optional array counts only with exactly one entry per position; otherwise white, zero uv
    // or an up normal stands in.
    const bool hasColours = mesh.Colours.size() == mesh.Positions.size();
    const bool hasUvs = mesh.Uvs.size() == mesh.Positions.size();
    const bool hasNormals = mesh.Normals.size() == mesh.Positions.size();
    out.reserve(out.size() + mesh.Positions.size());
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
        PackedVertex v;
        v.Position = Math::Vec3(transform * Math::Vec4(mesh.Positions[i], 1.0f));
        v.Normal = hasNormals ? glm::normalize(normalMatrix * mesh.Normals[i]) : Math::Vec3(0.0f, 1.0f, 0.0f);
        v.Colour = StreamVertex::Pack((hasColours ? mesh.Colours[i] : Math::Vec4(1.0f)) * tint);
        const Math::Vec2 uv = hasUvs ? mesh.Uvs[i] : Math::Vec2(0.0f);
        // xy scales and zw offsets: u = 0.5 with scale 2 and offset 0.25 becomes 1.25.
        v.Uv = uv * Math::Vec2(uvTransform.x, uvTransform.y) + Math::Vec2(uvTransform.z, uvTransform.w);
        out.push_back(v);
    }
}

GpuMesh::GpuMesh(const std::vector<PackedVertex>& vertices, const std::vector<std::uint32_t>& indices)
{
    Upload(vertices, indices);
}

GpuMesh::GpuMesh(const Geometry::MeshData& mesh)
{
    std::vector<PackedVertex> vertices;
    PackVertices(mesh, Math::Mat4(1.0f), Math::Vec4(1.0f), Math::Vec4(1.0f, 1.0f, 0.0f, 0.0f), vertices);
    Upload(vertices, mesh.Indices);
}

void GpuMesh::Upload(const std::vector<PackedVertex>& vertices, const std::vector<std::uint32_t>& indices)
{
    // Must come first, since the vertex array records both the attribute pointers and the element
    // buffer binding made below.
    _vao.Bind();
    _vertices.Upload(vertices.data(), vertices.size() * sizeof(PackedVertex));
    VertexArray::FloatAttribute(0, 3, sizeof(PackedVertex), offsetof(PackedVertex, Position));
    VertexArray::FloatAttribute(1, 3, sizeof(PackedVertex), offsetof(PackedVertex, Normal));
    VertexArray::FloatAttribute(2, 4, sizeof(PackedVertex), offsetof(PackedVertex, Colour), GL_UNSIGNED_BYTE, true);
    VertexArray::FloatAttribute(3, 2, sizeof(PackedVertex), offsetof(PackedVertex, Uv));
    _indices.Upload(indices.data(), indices.size() * sizeof(std::uint32_t));
    _indexCount = static_cast<GLsizei>(indices.size());
    // Unbound so that a later element buffer bind cannot replace this mesh's indices.
    glBindVertexArray(0);
}

} // namespace Engine::Render::Gl
