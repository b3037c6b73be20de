#include "engine/anim/offline/GltfImport.h"

#include "engine/anim/offline/GltfSpace.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace Engine::Anim {

namespace {

using Math::Mat4;
using Math::Quat;
using Math::Vec3;
using Math::Vec4;

using GltfSpace::Flip;

/// Appends typed arrays to the one buffer of a .glb, each as its own view and accessor.
class BufferWriter {
public:
    explicit BufferWriter(tinygltf::Model& m) : _m(m) { _m.buffers.emplace_back(); }

    int Add(const void* data, std::size_t bytes, std::size_t count, int type, int component, int target,
            bool normalized = false, std::vector<double> min = {}, std::vector<double> max = {})
    {
        std::vector<unsigned char>& buffer = _m.buffers[0].data;
        while (buffer.size() % 4 != 0)
            buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), p, p + bytes);
        _m.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = static_cast<int>(_m.bufferViews.size() - 1);
        a.count = count;
        a.type = type;
        a.componentType = component;
        a.normalized = normalized;
        a.minValues = std::move(min);
        a.maxValues = std::move(max);
        _m.accessors.push_back(a);
        return static_cast<int>(_m.accessors.size() - 1);
    }

    template <class T>
    int Floats(const std::vector<T>& values, int type, int target = 0, std::vector<double> min = {},
               std::vector<double> max = {})
    {
        return Add(values.data(), values.size() * sizeof(T), values.size(), type, TINYGLTF_COMPONENT_TYPE_FLOAT, target,
                   false, std::move(min), std::move(max));
    }

private:
    tinygltf::Model& _m;
};

void AddMesh(tinygltf::Model& m, BufferWriter& w, const ModelMesh& mesh)
{
    const Geometry::MeshData& d = mesh.Data;
    const std::size_t n = d.Positions.size();
    if (d.Normals.size() != n || d.Colours.size() != n || d.Uvs.size() != n)
        throw std::invalid_argument("mesh \"" + mesh.Name + "\": every vertex array needs one entry per position");
    if (!mesh.Skin.Empty() && (mesh.Skin.Joints.size() != n || mesh.Skin.Weights.size() != n))
        throw std::invalid_argument("mesh \"" + mesh.Name + "\": skin weights need one entry per vertex");
    std::vector<Vec3> positions(n);
    std::vector<Vec3> normals(n);
    Vec3 lo(1e30f);
    Vec3 hi(-1e30f);
    for (std::size_t i = 0; i < n; ++i) {
        positions[i] = Flip(d.Positions[i]);
        normals[i] = Flip(d.Normals[i]);
        lo = glm::min(lo, positions[i]);
        hi = glm::max(hi, positions[i]);
    }
    if (n == 0)
        lo = hi = Vec3(0.0f);
    std::vector<std::uint32_t> indices;
    indices.reserve(d.Indices.size());
    for (std::size_t i = 0; i + 2 < d.Indices.size(); i += 3) {
        indices.push_back(d.Indices[i]);
        indices.push_back(d.Indices[i + 2]);
        indices.push_back(d.Indices[i + 1]);
    }
    tinygltf::Primitive prim;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    prim.attributes["POSITION"] =
        w.Floats(positions, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER, {lo.x, lo.y, lo.z}, {hi.x, hi.y, hi.z});
    prim.attributes["NORMAL"] = w.Floats(normals, TINYGLTF_TYPE_VEC3, TINYGLTF_TARGET_ARRAY_BUFFER);
    prim.attributes["COLOR_0"] = w.Floats(d.Colours, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    prim.attributes["TEXCOORD_0"] = w.Floats(d.Uvs, TINYGLTF_TYPE_VEC2, TINYGLTF_TARGET_ARRAY_BUFFER);
    if (!mesh.Skin.Empty()) {
        prim.attributes["JOINTS_0"] = w.Add(mesh.Skin.Joints.data(), n * sizeof(glm::u16vec4), n, TINYGLTF_TYPE_VEC4,
                                            TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TARGET_ARRAY_BUFFER);
        prim.attributes["WEIGHTS_0"] = w.Floats(mesh.Skin.Weights, TINYGLTF_TYPE_VEC4, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    prim.indices = w.Add(indices.data(), indices.size() * 4, indices.size(), TINYGLTF_TYPE_SCALAR,
                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    tinygltf::Material material;
    material.name = mesh.Name;
    material.pbrMetallicRoughness.baseColorFactor = {mesh.BaseColour.r, mesh.BaseColour.g, mesh.BaseColour.b,
                                                     mesh.BaseColour.a};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.9;
    m.materials.push_back(material);
    prim.material = static_cast<int>(m.materials.size() - 1);
    tinygltf::Mesh out;
    out.name = mesh.Name;
    out.primitives.push_back(prim);
    m.meshes.push_back(out);
}

template <class V>
void AddTrack(tinygltf::Animation& anim, BufferWriter& w, const Track<V>& track, int node, const char* target)
{
    if (track.Empty())
        return;
    if (track.Values.size() != track.Times.size())
        throw std::invalid_argument("clip track needs one value per key time");
    tinygltf::AnimationSampler sampler;
    const float lo = track.Times.front();
    const float hi = track.Times.back();
    sampler.input = w.Floats(track.Times, TINYGLTF_TYPE_SCALAR, 0, {lo}, {hi});
    if constexpr (std::is_same_v<V, Quat>) {
        std::vector<Vec4> values;
        for (const Quat& q : track.Values) {
            const Quat f = Flip(q);
            values.emplace_back(f.x, f.y, f.z, f.w);
        }
        sampler.output = w.Floats(values, TINYGLTF_TYPE_VEC4);
    } else {
        std::vector<Vec3> values = track.Values;
        if (std::strcmp(target, "translation") == 0)
            for (Vec3& v : values)
                v = Flip(v);
        sampler.output = w.Floats(values, TINYGLTF_TYPE_VEC3);
    }
    sampler.interpolation = track.Mode == Interpolation::Step ? "STEP" : "LINEAR";
    anim.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    channel.sampler = static_cast<int>(anim.samplers.size() - 1);
    channel.target_node = node;
    channel.target_path = target;
    anim.channels.push_back(channel);
}

} // namespace

std::vector<std::uint8_t> ExportGlb(const ModelData& model)
{
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.asset.generator = "glacemut";
    BufferWriter w(m);
    const Skeleton& nodes = model.Nodes;
    if (model.NodeContent.size() != nodes.BoneCount())
        throw std::invalid_argument("model needs one NodeContent per node");
    for (const ModelMesh& mesh : model.Meshes)
        AddMesh(m, w, mesh);
    tinygltf::Scene scene;
    for (std::size_t i = 0; i < nodes.BoneCount(); ++i) {
        tinygltf::Node node;
        node.name = nodes.Name(i);
        const BoneTransform& rest = nodes.RestPose()[i];
        const Vec3 t = Flip(rest.Translation);
        const Quat r = Flip(rest.Rotation);
        node.translation = {t.x, t.y, t.z};
        node.rotation = {r.x, r.y, r.z, r.w};
        node.scale = {rest.Scale.x, rest.Scale.y, rest.Scale.z};
        node.mesh = model.NodeContent[i].Mesh;
        node.skin = model.NodeContent[i].Skin;
        m.nodes.push_back(node);
        if (nodes.Parent(i) < 0)
            scene.nodes.push_back(static_cast<int>(i));
        else
            m.nodes[static_cast<std::size_t>(nodes.Parent(i))].children.push_back(static_cast<int>(i));
    }
    m.scenes.push_back(scene);
    m.defaultScene = 0;
    for (const ModelSkin& skin : model.Skins) {
        if (skin.Joints.size() != skin.InverseBind.size())
            throw std::invalid_argument("skin \"" + skin.Name + "\" needs one inverse bind matrix per joint");
        tinygltf::Skin out;
        out.name = skin.Name;
        out.joints = skin.Joints;
        std::vector<Mat4> matrices;
        for (const Mat4& mat : skin.InverseBind)
            matrices.push_back(Flip(mat));
        out.inverseBindMatrices = w.Floats(matrices, TINYGLTF_TYPE_MAT4);
        m.skins.push_back(out);
    }
    for (const Clip& clip : model.Clips) {
        tinygltf::Animation anim;
        anim.name = clip.Name;
        for (const BoneTrack& track : clip.Tracks) {
            AddTrack(anim, w, track.Translation, track.Bone, "translation");
            AddTrack(anim, w, track.Rotation, track.Bone, "rotation");
            AddTrack(anim, w, track.Scale, track.Bone, "scale");
        }
        m.animations.push_back(anim);
    }
    // glTF has no empty buffers: a model of bare nodes has none at all.
    if (m.buffers[0].data.empty())
        m.buffers.clear();
    tinygltf::TinyGLTF writer;
    std::ostringstream stream;
    if (!writer.WriteGltfSceneToStream(&m, stream, false, true))
        throw std::invalid_argument("tinygltf could not write the model");
    const std::string bytes = stream.str();
    return {bytes.begin(), bytes.end()};
}

} // namespace Engine::Anim
