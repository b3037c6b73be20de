#pragma once
// Engine::Render::StaticBatcher — merges static mesh renderers into a few
// large GPU buffers, so a level of thousands of pieces costs tens of draws.
//
// Why this shape: on a phone (and in software GL) the cost per draw call
// dominates long before the triangle count does. Each static renderer is
// baked into world space with its material's colour multiplied into the
// vertex colours and its texture tiling applied to the uvs; what is left to
// tell batches apart is the texture, the shading, lit or unlit and the shadow
// flags. The world is also cut into square cells so frustum culling still
// throws away what is behind the camera. Blended materials are not merged
// (they must be sorted), and neither are skinned meshes.
//
// The batcher watches its members (transform change count, material, mesh and
// assignment versions) and rebuilds only the batches whose members changed,
// joined or left: picking up one static coin re-bakes its cell's group, not
// the level. A level that never moves is baked once. Main thread, context current.
#include "engine/render/Frustum.h"
#include "engine/render/gl/GpuMesh.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace Engine::Render {

class MeshRenderer;
class Material;
class TextureSource;

class StaticBatcher {
public:
    /// Which views a batch is for. Members whose mesh has a distant version
    /// (Mesh::FarData) are merged twice, into a near and a far batch of the
    /// same cell and bounds, and the renderer draws one of the two by the
    /// cell's distance; all other members are drawn at every distance.
    enum class Detail : std::uint8_t { All, Near, Far };

    /// One merged draw.
    struct Batch {
        std::unique_ptr<Gl::GpuMesh> Mesh;
        Bounds WorldBounds;
        std::shared_ptr<TextureSource> Texture; ///< nullptr: untextured.
        bool Flat = false;                      ///< faceted: each triangle has its own vertices with the face's normal
        bool Unlit = false;
        bool CastShadows = false;
        bool ReceiveShadows = true;
        int Layer = 0;
        /// Small props (RenderQuality::c_smallPropSize): the quality's draw distance applies.
        bool Small = false;
        Detail Views = Detail::All;
        std::size_t Triangles = 0;
    };

    /// Cell size on the ground, metres: big enough that a level has few
    /// cells, small enough that culling still helps.
    static constexpr float c_cellSize = 40.0f;

    /// Whether a renderer can be merged at all (static, opaque, unskinned, has a mesh).
    static bool CanMerge(const MeshRenderer& renderer);

    /// Adds or removes a member (the next Update rebuilds).
    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    bool Contains(const MeshRenderer& renderer) const;

    /// What tells batches apart: the look (texture, shading, lighting, shadow
    /// flags), the layer, the ground cell, whether the members are small props
    /// and the views the batch is for.
    using Key = std::tuple<const TextureSource*, bool, bool, bool, bool, int, long, long, bool, Detail>;

    /// Rebuilds the batches whose members changed, joined or left.
    void Update();
    const std::map<Key, Batch>& Batches() const { return _batches; }
    std::size_t MemberCount() const { return _members.size(); }
    /// Batches rebuilt by the last Update (for tests and the profiler).
    std::size_t LastRebuilt() const { return _lastRebuilt; }

private:
    struct Member {
        MeshRenderer* Renderer;
        std::uint64_t TransformChanges;
        std::uint64_t MaterialVersion;
        std::uint64_t MeshVersion;
        std::uint64_t Assignment;
        Key GroupKey;
    };
    static Member Snapshot(MeshRenderer& renderer);
    static Key KeyOf(MeshRenderer& renderer);
    /// The far twin of a near key.
    static Key FarKey(Key key);
    /// Marks the member's batches (both twins of a near member) for rebuilding.
    void MarkDirty(const Member& member);
    void Rebuild();

    std::vector<Member> _members;
    std::unordered_set<const MeshRenderer*> _memberSet; // Add runs for every static renderer every frame
    std::map<Key, Batch> _batches;
    std::set<Key> _dirty;
    std::size_t _lastRebuilt = 0;
};

} // namespace Engine::Render
