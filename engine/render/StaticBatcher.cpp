#include "engine/render/StaticBatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine::Render {

bool StaticBatcher::CanMerge(const MeshRenderer& renderer)
{
    const Material* material = renderer.DrawnMaterial();
    return renderer.IsStatic && renderer.GetMesh() && renderer.BoneMatrices().empty()
           && (material == nullptr || !material->IsBlended());
}

StaticBatcher::Member StaticBatcher::Snapshot(MeshRenderer& renderer)
{
    const Material* material = renderer.DrawnMaterial();
    return { &renderer, renderer.GetTransform().ChangeCount(), material ? material->Version() : 0,
             renderer.GetMesh() ? renderer.GetMesh()->Version() : 0, renderer.AssignmentVersion() };
}

void StaticBatcher::Add(MeshRenderer& renderer)
{
    if (!_memberSet.insert(&renderer).second)
        return;
    _members.push_back(Snapshot(renderer));
    _dirty = true;
}

void StaticBatcher::Remove(MeshRenderer& renderer)
{
    if (_memberSet.erase(&renderer) == 0)
        return;
    const auto found = std::find_if(_members.begin(), _members.end(),
                                    [&](const Member& m) { return m.Renderer == &renderer; });
    if (found == _members.end())
        return;
    _members.erase(found);
    _dirty = true;
}

bool StaticBatcher::Contains(const MeshRenderer& renderer) const
{
    return _memberSet.count(&renderer) != 0;
}

void StaticBatcher::Update()
{
    for (Member& m : _members) {
        const Member now = Snapshot(*m.Renderer);
        if (now.TransformChanges != m.TransformChanges || now.MaterialVersion != m.MaterialVersion
            || now.MeshVersion != m.MeshVersion || now.Assignment != m.Assignment) {
            m = now;
            _dirty = true;
        }
    }
    if (_dirty)
        Rebuild();
}

void StaticBatcher::Rebuild()
{
    _dirty = false;
    _batches.clear();
    using Key = std::tuple<TextureSource*, bool, bool, bool, bool, int, long, long>;
    struct Group {
        std::vector<Gl::PackedVertex> Vertices;
        std::vector<std::uint32_t> Indices;
        Bounds WorldBounds;
        bool HasBounds = false;
        std::shared_ptr<TextureSource> Texture;
    };
    std::map<Key, Group> groups;
    for (const Member& m : _members) {
        MeshRenderer& r = *m.Renderer;
        const Material* material = r.DrawnMaterial();
        const MeshData& data = r.GetMesh()->Data();
        const Math::Mat4& toWorld = r.GetTransform().LocalToWorld();
        const Bounds world = Bounds{ r.GetMesh()->BoundsMin(), r.GetMesh()->BoundsMax() }.Transformed(toWorld);
        const Math::Vec3 centre = (world.Min + world.Max) * 0.5f;
        const Key key{ material ? material->MainTexture().get() : nullptr,
                       material && material->GetShading() == Shading::Flat,
                       material && material->Unlit(),
                       r.CastShadows,
                       r.ReceiveShadows,
                       r.GetGameObject().Layer(),
                       static_cast<long>(std::floor(centre.x / c_cellSize)),
                       static_cast<long>(std::floor(centre.z / c_cellSize)) };
        Group& g = groups[key];
        if (material)
            g.Texture = material->MainTexture();
        const auto base = static_cast<std::uint32_t>(g.Vertices.size());
        const Math::Vec4 tint = material ? material->Colour() : Math::Vec4(1.0f);
        const Math::Vec4 uv = material ? Math::Vec4(material->TextureScale(), material->TextureOffset())
                                       : Math::Vec4(1.0f, 1.0f, 0.0f, 0.0f);
        Gl::PackVertices(data, toWorld, tint, uv, g.Vertices);
        // A mirroring scale turns faces inside out; swap to keep them outward.
        const bool mirrored = glm::determinant(Math::Mat3(toWorld)) < 0.0f;
        for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
            g.Indices.push_back(base + data.Indices[i]);
            g.Indices.push_back(base + data.Indices[mirrored ? i + 2 : i + 1]);
            g.Indices.push_back(base + data.Indices[mirrored ? i + 1 : i + 2]);
        }
        if (g.HasBounds)
            g.WorldBounds.Include(world);
        else
            g.WorldBounds = world;
        g.HasBounds = true;
    }
    for (auto& [key, g] : groups) {
        if (g.Indices.empty())
            continue;
        Batch b;
        b.Mesh = std::make_unique<Gl::GpuMesh>(g.Vertices, g.Indices);
        b.WorldBounds = g.WorldBounds;
        b.Texture = g.Texture;
        b.Flat = std::get<1>(key);
        b.Unlit = std::get<2>(key);
        b.CastShadows = std::get<3>(key);
        b.ReceiveShadows = std::get<4>(key);
        b.Layer = std::get<5>(key);
        b.Triangles = g.Indices.size() / 3;
        _batches.push_back(std::move(b));
    }
}

} // namespace Engine::Render
