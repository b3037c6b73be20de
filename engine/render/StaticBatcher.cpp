/*
 * Bakes static renderers into world-space buffers grouped by key, and bakes a group again only
 * when something in it changed. Add and Remove edit the member list and mark keys dirty; Update
 * then compares the stored counters with the live ones, marks what differs and has Rebuild work
 * through the dirty set. Rebuild gathers the geometry of those groups on the CPU, replaces their
 * batches and empties the set, so batches lag behind Add and Remove until the next Update. Members
 * are raw pointers that Update dereferences, so a renderer has to be removed before it is
 * destroyed.
 */
#include "engine/render/StaticBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine::Render {

namespace {

// Flat-shaded members are baked with one normal per face (three vertices of
// their own per triangle), so the shader needs no screen-space derivatives
// to find the face: flat shading then costs what smooth shading costs.
void AppendFaceted(const Geometry::MeshData& data, const Math::Mat4& toWorld, const Math::Vec4& tint,
                   const Math::Vec4& uv, bool mirrored, std::vector<Gl::PackedVertex>& vertices,
                   std::vector<std::uint32_t>& indices)
{
    // Packed once in world space and copied per corner below, because a vertex shared by two faces
    // cannot hold both their normals.
    std::vector<Gl::PackedVertex> shared;
    Gl::PackVertices(data, toWorld, tint, uv, shared);
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        Gl::PackedVertex corner[3] = {shared[data.Indices[i]], shared[data.Indices[mirrored ? i + 2 : i + 1]],
                                      shared[data.Indices[mirrored ? i + 1 : i + 2]]};
        // Clockwise seen from the front, so this cross product points out.
        const Math::Vec3 face =
            glm::cross(corner[1].Position - corner[0].Position, corner[2].Position - corner[0].Position);
        const float length = glm::length(face);
        // A triangle without area has no normal, and dividing by its zero length would give NaN,
        // so none of its vertices are pushed.
        if (length <= 0.0f)
            continue;
        for (Gl::PackedVertex& v : corner) {
            v.Normal = face / length;
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            vertices.push_back(v);
        }
    }
}

} // namespace

bool StaticBatcher::CanMerge(const MeshRenderer& renderer)
{
    const Material* material = renderer.DrawnMaterial();
    return renderer.IsStatic && renderer.GetMesh() && renderer.BoneMatrices().empty() &&
           (material == nullptr || !material->IsBlended());
}

// Needs a mesh on the renderer, which CanMerge checks for. The cell comes from the centre of the
// world box, so an object that reaches over several cells still belongs to just one.
StaticBatcher::Key StaticBatcher::KeyOf(MeshRenderer& r)
{
    const Material* material = r.DrawnMaterial();
    const Bounds world =
        Bounds{r.GetMesh()->BoundsMin(), r.GetMesh()->BoundsMax()}.Transformed(r.GetTransform().LocalToWorld());
    const Math::Vec3 centre = (world.Min + world.Max) * 0.5f;
    const Math::Vec3 size = world.Max - world.Min;
    // Judged by the largest side of the world box, so a long thin object or a scaled-up prop does
    // not count as small.
    const bool small = std::max({size.x, size.y, size.z}) < RenderQuality::c_smallPropSize;
    // FarKey, MarkDirty and Rebuild read these fields by position, so their order must stay in
    // step. Cells use floor rather than a plain cast: with 40 m cells a centre at x = 95 gives 2,
    // x = 5 gives 0 and x = -5 gives -1, where truncation would also give 0 and make that cell
    // twice as wide.
    return {material ? material->MainTexture().get() : nullptr,
            material && material->GetShading() == Shading::Flat,
            material && material->Unlit(),
            r.CastShadows,
            r.ReceiveShadows,
            r.GetGameObject().Layer(),
            static_cast<long>(std::floor(centre.x / c_cellSize)),
            static_cast<long>(std::floor(centre.z / c_cellSize)),
            small,
            r.GetMesh()->FarData() != nullptr ? Detail::Near : Detail::All};
}

StaticBatcher::Key StaticBatcher::FarKey(Key key)
{
    std::get<9>(key) = Detail::Far;
    return key;
}

void StaticBatcher::MarkDirty(const Member& member)
{
    // A near member feeds two batches, and Rebuild picks members by their near key alone, so both
    // keys must be marked together.
    _dirty.insert(member.GroupKey);
    if (std::get<9>(member.GroupKey) == Detail::Near)
        _dirty.insert(FarKey(member.GroupKey));
}

StaticBatcher::Member StaticBatcher::Snapshot(MeshRenderer& renderer)
{
    const Material* material = renderer.DrawnMaterial();
    return {&renderer,
            renderer.GetTransform().ChangeCount(),
            material ? material->Version() : 0,
            renderer.GetMesh() ? renderer.GetMesh()->Version() : 0,
            renderer.AssignmentVersion(),
            KeyOf(renderer)};
}

void StaticBatcher::Add(MeshRenderer& renderer)
{
    // The set makes a repeated Add a cheap no-op and keeps a renderer from being baked twice.
    if (!_memberSet.insert(&renderer).second)
        return;
    _members.push_back(Snapshot(renderer));
    MarkDirty(_members.back());
}

void StaticBatcher::Remove(MeshRenderer& renderer)
{
    if (_memberSet.erase(&renderer) == 0)
        return;
    const auto found =
        std::find_if(_members.begin(), _members.end(), [&](const Member& m) { return m.Renderer == &renderer; });
    // Uses the stored key, the group the member was last filed under, even if the renderer has
    // changed since. The last member then fills the gap, so removal does not keep the member
    // order.
    MarkDirty(*found);
    *found = _members.back();
    _members.pop_back();
}

bool StaticBatcher::Contains(const MeshRenderer& renderer) const { return _memberSet.count(&renderer) != 0; }

void StaticBatcher::Update()
{
    for (Member& m : _members) {
        MeshRenderer& r = *m.Renderer;
        const Material* material = r.DrawnMaterial();
        if (r.GetTransform().ChangeCount() == m.TransformChanges &&
            (material ? material->Version() : 0) == m.MaterialVersion && r.GetMesh()->Version() == m.MeshVersion &&
            r.AssignmentVersion() == m.Assignment)
            continue;
        // Both the group it left and the one it joins (often the same) need baking.
        MarkDirty(m);
        // The old key has to be marked before this line overwrites it. A centre moving from x = 39
        // to x = 41 goes from cell 0 to cell 1, and without the first mark the old batch would
        // keep drawing the object.
        m = Snapshot(r);
        MarkDirty(m);
    }
    // Read before Rebuild, which clears the set. Keys whose batch ends up erased count too.
    _lastRebuilt = _dirty.size();
    if (!_dirty.empty())
        Rebuild();
}

void StaticBatcher::Rebuild()
{
    struct Group {
        std::vector<Gl::PackedVertex> Vertices;
        std::vector<std::uint32_t> Indices;
        Bounds WorldBounds;
        bool HasBounds = false;
        std::shared_ptr<TextureSource> Texture;
    };
    std::map<Key, Group> groups;
    for (const Member& m : _members) {
        // Unchanged members of a dirty group are baked again as well, since its buffers are
        // replaced whole.
        if (_dirty.count(m.GroupKey) == 0)
            continue;
        MeshRenderer& r = *m.Renderer;
        const Material* material = r.DrawnMaterial();
        const Math::Mat4& toWorld = r.GetTransform().LocalToWorld();
        // Both twins take the near shape's bounds, so that at any distance
        // exactly one of them is drawn.
        const Bounds world = Bounds{r.GetMesh()->BoundsMin(), r.GetMesh()->BoundsMax()}.Transformed(toWorld);
        const Math::Vec4 tint = material ? material->Colour() : Math::Vec4(1.0f);
        const Math::Vec4 uv = material ? Math::Vec4(material->TextureScale(), material->TextureOffset())
                                       : Math::Vec4(1.0f, 1.0f, 0.0f, 0.0f);
        // A mirroring scale turns faces inside out; swap to keep them outward.
        const bool mirrored = glm::determinant(Math::Mat3(toWorld)) < 0.0f;
        auto append = [&](const Key& key, const Geometry::MeshData& data) {
            Group& g = groups[key];
            if (material)
                g.Texture = material->MainTexture();
            if (std::get<1>(key))
                AppendFaceted(data, toWorld, tint, uv, mirrored, g.Vertices, g.Indices);
            else {
                // Mesh indices start at zero, so they are shifted past the vertices already in the
                // group: after 24 vertices, index 3 becomes 27.
                const auto base = static_cast<std::uint32_t>(g.Vertices.size());
                Gl::PackVertices(data, toWorld, tint, uv, g.Vertices);
                for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
                    g.Indices.push_back(base + data.Indices[i]);
                    g.Indices.push_back(base + data.Indices[mirrored ? i + 2 : i + 1]);
                    g.Indices.push_back(base + data.Indices[mirrored ? i + 1 : i + 2]);
                }
            }
            if (g.HasBounds)
                g.WorldBounds.Include(world);
            else
                g.WorldBounds = world;
            g.HasBounds = true;
        };
        append(m.GroupKey, r.GetMesh()->Data());
        if (const Geometry::MeshData* far = r.GetMesh()->FarData(); far != nullptr)
            append(FarKey(m.GroupKey), *far);
    }
    for (const Key& key : _dirty) {
        const auto found = groups.find(key);
        // A dirty key that no member fills any more loses its batch, as when the last member left
        // or moved to another cell.
        if (found == groups.end() || found->second.Indices.empty()) {
            _batches.erase(key);
            continue;
        }
        Group& g = found->second;
        Batch& b = _batches[key];
        b.Mesh = std::make_unique<Gl::GpuMesh>(g.Vertices, g.Indices);
        b.WorldBounds = g.WorldBounds;
        // The key holds only a raw texture pointer; this shared pointer keeps the texture alive as
        // long as the batch.
        b.Texture = g.Texture;
        b.Flat = std::get<1>(key); // faces baked with their own normals
        b.Unlit = std::get<2>(key);
        b.CastShadows = std::get<3>(key);
        b.ReceiveShadows = std::get<4>(key);
        b.Layer = std::get<5>(key);
        b.Small = std::get<8>(key);
        b.Views = std::get<9>(key);
        b.Triangles = g.Indices.size() / 3;
    }
    _dirty.clear();
}

} // namespace Engine::Render
