#include "engine/anim/offline/GltfImport.h"

#include "engine/anim/offline/GltfSpace.h"

#include "engine/core/Resources.h"
#include "engine/core/data/DataError.h"
#include "engine/data/JsonValue.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <tiny_gltf.h>
#pragma GCC diagnostic pop

#include <glm/gtc/type_ptr.hpp>

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

namespace Engine::Anim {

namespace {

using Math::Mat4;
using Math::Quat;
using Math::Vec2;
using Math::Vec3;
using Math::Vec4;

using GltfSpace::Flip;

// --- Reading ------------------------------------------------------------------------

class Reader {
public:
    Reader(const tinygltf::Model& model, std::string file) : _m(model), _file(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& path, const std::string& message) const
    {
        throw Core::DataError(_file, path, message);
    }

    /// The accessor's elements as floats (normalised integers scaled to 0..1), `width` per element.
    std::vector<float> Floats(int index, int width, const std::string& path) const
    {
        const tinygltf::Accessor& a = Accessor(index, path);
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != width)
            Fail(path, "expected " + std::to_string(width) + " components per element");
        std::vector<float> out(a.count * static_cast<std::size_t>(width));
        const std::uint8_t* base = Data(a, path);
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
        const std::size_t stride = Stride(a, path);
        for (std::size_t e = 0; e < a.count; ++e)
            for (int c = 0; c < width; ++c) {
                const std::uint8_t* p = base + e * stride + static_cast<std::size_t>(c * size);
                float v = 0.0f;
                switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    std::memcpy(&v, p, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = *p / (a.normalized ? 255.0f : 1.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, p, 2);
                    v = s / (a.normalized ? 65535.0f : 1.0f);
                    break;
                }
                default:
                    Fail(path, "unsupported component type " + std::to_string(a.componentType));
                }
                out[e * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = v;
            }
        return out;
    }

    std::vector<std::uint32_t> Indices(int index, const std::string& path) const
    {
        const tinygltf::Accessor& a = Accessor(index, path);
        const std::uint8_t* base = Data(a, path);
        const std::size_t stride = Stride(a, path);
        std::vector<std::uint32_t> out(a.count);
        for (std::size_t e = 0; e < a.count; ++e) {
            const std::uint8_t* p = base + e * stride;
            switch (a.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                out[e] = *p;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                std::uint16_t s;
                std::memcpy(&s, p, 2);
                out[e] = s;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                std::memcpy(&out[e], p, 4);
                break;
            default:
                Fail(path, "indices must be unsigned integers");
            }
        }
        return out;
    }

private:
    const tinygltf::Accessor& Accessor(int index, const std::string& path) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= _m.accessors.size())
            Fail(path, "accessor " + std::to_string(index) + " does not exist");
        return _m.accessors[static_cast<std::size_t>(index)];
    }

    std::size_t Stride(const tinygltf::Accessor& a, const std::string& path) const
    {
        const int stride = a.ByteStride(_m.bufferViews[static_cast<std::size_t>(a.bufferView)]);
        if (stride <= 0)
            Fail(path, "bad byte stride");
        return static_cast<std::size_t>(stride);
    }

    const std::uint8_t* Data(const tinygltf::Accessor& a, const std::string& path) const
    {
        if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= _m.bufferViews.size())
            Fail(path, "accessor without data");
        const tinygltf::BufferView& view = _m.bufferViews[static_cast<std::size_t>(a.bufferView)];
        if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= _m.buffers.size())
            Fail(path, "buffer view without a buffer");
        const std::vector<unsigned char>& data = _m.buffers[static_cast<std::size_t>(view.buffer)].data;
        const std::size_t stride = Stride(a, path);
        const std::size_t elementSize =
            static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType)) *
                                     tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)));
        const std::size_t begin = view.byteOffset + a.byteOffset;
        const std::size_t end = a.count == 0 ? begin : begin + stride * (a.count - 1) + elementSize;
        if (end > data.size() || end > view.byteOffset + view.byteLength)
            Fail(path, "accessor reaches past the end of its buffer");
        return data.data() + begin;
    }

    const tinygltf::Model& _m;
    std::string _file;
};

BoneTransform NodePlacement(const tinygltf::Node& node)
{
    BoneTransform t;
    if (node.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        t.Translation = Vec3(m[3]);
        t.Scale = Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
        const Math::Mat3 r{Vec3(m[0]) / t.Scale.x, Vec3(m[1]) / t.Scale.y, Vec3(m[2]) / t.Scale.z};
        t.Rotation = glm::quat_cast(r);
    } else {
        if (node.translation.size() == 3)
            t.Translation = Vec3(node.translation[0], node.translation[1], node.translation[2]);
        if (node.rotation.size() == 4)
            t.Rotation =
                glm::normalize(Quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                    static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
        if (node.scale.size() == 3)
            t.Scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    }
    t.Translation = Flip(t.Translation);
    t.Rotation = Flip(t.Rotation);
    return t;
}

std::string At(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

void ReadMesh(const Reader& r, const tinygltf::Model& m, std::size_t index, const std::string& baseDir,
              const std::string& file, ModelMesh& out)
{
    const tinygltf::Mesh& mesh = m.meshes[index];
    out.Name = mesh.name;
    for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
        const tinygltf::Primitive& prim = mesh.primitives[p];
        const std::string path = At("meshes", index) + "." + At("primitives", p);
        if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1)
            r.Fail(path, "only triangle lists are supported");
        const auto position = prim.attributes.find("POSITION");
        if (position == prim.attributes.end())
            r.Fail(path, "a primitive needs POSITION");
        const std::vector<float> pos = r.Floats(position->second, 3, path + ".POSITION");
        const std::size_t count = pos.size() / 3;
        auto attribute = [&](const char* name, int width) -> std::vector<float> {
            const auto it = prim.attributes.find(name);
            if (it == prim.attributes.end())
                return {};
            std::vector<float> values = r.Floats(it->second, width, path + "." + name);
            if (values.size() != count * static_cast<std::size_t>(width))
                r.Fail(path + "." + name, "has another vertex count than POSITION");
            return values;
        };
        const std::vector<float> normals = attribute("NORMAL", 3);
        const std::vector<float> uvs = attribute("TEXCOORD_0", 2);
        std::vector<float> colours;
        if (prim.attributes.count("COLOR_0")) {
            const tinygltf::Accessor& a = m.accessors[static_cast<std::size_t>(prim.attributes.at("COLOR_0"))];
            colours = attribute("COLOR_0", a.type == TINYGLTF_TYPE_VEC3 ? 3 : 4);
        }
        const std::vector<float> joints = attribute("JOINTS_0", 4);
        const std::vector<float> weights = attribute("WEIGHTS_0", 4);
        if (joints.empty() != weights.empty())
            r.Fail(path, "JOINTS_0 and WEIGHTS_0 come together");
        if (!joints.empty() && p > 0 && out.Skin.Empty())
            r.Fail(path, "all primitives of a skinned mesh are skinned");

        const std::uint32_t first = static_cast<std::uint32_t>(out.Data.Positions.size());
        const std::size_t colourWidth = count > 0 ? colours.size() / count : 0;
        for (std::size_t v = 0; v < count; ++v) {
            out.Data.Positions.push_back(Flip(Vec3(pos[v * 3], pos[v * 3 + 1], pos[v * 3 + 2])));
            out.Data.Normals.push_back(normals.empty()
                                           ? Vec3(0.0f, 1.0f, 0.0f)
                                           : Flip(Vec3(normals[v * 3], normals[v * 3 + 1], normals[v * 3 + 2])));
            out.Data.Uvs.push_back(uvs.empty() ? Vec2(0.0f) : Vec2(uvs[v * 2], uvs[v * 2 + 1]));
            Vec4 c(1.0f);
            for (std::size_t k = 0; k < colourWidth; ++k)
                c[static_cast<int>(k)] = colours[v * colourWidth + k];
            out.Data.Colours.push_back(c);
            if (!joints.empty()) {
                const Vec4 w(weights[v * 4], weights[v * 4 + 1], weights[v * 4 + 2], weights[v * 4 + 3]);
                const float sum = w.x + w.y + w.z + w.w;
                if (std::abs(sum - 1.0f) > 0.01f)
                    r.Fail(path + ".WEIGHTS_0",
                           "vertex " + std::to_string(v) + ": weights sum to " + std::to_string(sum) + ", not 1");
                out.Skin.Joints.emplace_back(joints[v * 4], joints[v * 4 + 1], joints[v * 4 + 2], joints[v * 4 + 3]);
                out.Skin.Weights.push_back(w / sum);
            }
        }
        std::vector<std::uint32_t> indices;
        if (prim.indices >= 0) {
            indices = r.Indices(prim.indices, path + ".indices");
        } else {
            for (std::size_t v = 0; v < count; ++v)
                indices.push_back(static_cast<std::uint32_t>(v));
        }
        if (indices.size() % 3 != 0)
            r.Fail(path + ".indices", "not a whole number of triangles");
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k)
                if (indices[i + k] >= count)
                    r.Fail(path + ".indices", "index " + std::to_string(indices[i + k]) + " past the " +
                                                  std::to_string(count) + " vertices");
            // The mirror turns the winding round.
            out.Data.Indices.push_back(first + indices[i]);
            out.Data.Indices.push_back(first + indices[i + 2]);
            out.Data.Indices.push_back(first + indices[i + 1]);
        }
        if (prim.material >= 0 && static_cast<std::size_t>(prim.material) < m.materials.size()) {
            const tinygltf::PbrMetallicRoughness& pbr =
                m.materials[static_cast<std::size_t>(prim.material)].pbrMetallicRoughness;
            if (pbr.baseColorFactor.size() == 4)
                out.BaseColour = Vec4(pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2],
                                      pbr.baseColorFactor[3]);
            const int texture = pbr.baseColorTexture.index;
            if (texture >= 0) {
                if (static_cast<std::size_t>(texture) >= m.textures.size())
                    r.Fail(path + ".material", "texture " + std::to_string(texture) + " does not exist");
                const int source = m.textures[static_cast<std::size_t>(texture)].source;
                if (source < 0 || static_cast<std::size_t>(source) >= m.images.size())
                    r.Fail(path + ".material", "its texture has no image");
                if (m.images[static_cast<std::size_t>(source)].image.empty()) {
                    const std::string& uri = m.images[static_cast<std::size_t>(source)].uri;
                    r.Fail(path + ".material",
                           "texture image " + (uri.empty() ? "(embedded)" : uri) + " is missing or unreadable");
                }
                const tinygltf::Image& image = m.images[static_cast<std::size_t>(source)];
                auto pixels = std::make_shared<Render::Image>();
                pixels->Width = image.width;
                pixels->Height = image.height;
                pixels->Pixels.assign(image.image.begin(), image.image.end());
                if (image.component != 4 || image.bits != 8)
                    r.Fail(path + ".material", "textures must decode to 8-bit RGBA");
                out.Texture = std::move(pixels);
            }
        }
    }
    (void)baseDir;
    (void)file;
}

template <class V>
void ReadTrack(const Reader& r, const tinygltf::AnimationSampler& s, const std::string& path, int width, Track<V>& out)
{
    if (s.interpolation == "STEP")
        out.Mode = Interpolation::Step;
    else if (s.interpolation == "LINEAR" || s.interpolation.empty())
        out.Mode = Interpolation::Linear;
    else
        r.Fail(path, "interpolation " + s.interpolation + " is not supported (use LINEAR or STEP)");
    out.Times = r.Floats(s.input, 1, path + ".input");
    const std::vector<float> values = r.Floats(s.output, width, path + ".output");
    if (values.size() != out.Times.size() * static_cast<std::size_t>(width) || out.Times.empty())
        r.Fail(path, "needs one value per key time");
    for (std::size_t i = 1; i < out.Times.size(); ++i)
        if (!(out.Times[i] >= out.Times[i - 1]))
            r.Fail(path + ".input", "key times must increase");
    for (std::size_t i = 0; i < out.Times.size(); ++i) {
        const float* v = &values[i * static_cast<std::size_t>(width)];
        if constexpr (std::is_same_v<V, Quat>)
            out.Values.push_back(Flip(glm::normalize(Quat(v[3], v[0], v[1], v[2]))));
        else
            out.Values.push_back(V(v[0], v[1], v[2]));
    }
}

/// tinygltf refuses some structural faults without a word; say what it was.
[[noreturn]] void Diagnose(std::span<const std::uint8_t> bytes, const std::string& file, const std::string& error)
{
    if (!error.empty())
        throw Core::DataError(file, "", error);
    std::uint32_t length = 0;
    if (bytes.size() >= 20)
        std::memcpy(&length, bytes.data() + 12, 4);
    if (bytes.size() >= 20 + static_cast<std::size_t>(length)) {
        std::string parseError;
        const auto document = Engine::Data::JsonDocument::Parse(
            std::string(reinterpret_cast<const char*>(bytes.data()) + 20, length), parseError);
        const Engine::Data::JsonValue* skins = document ? document->Root().find("skins") : nullptr;
        if (skins != nullptr && skins->is_array())
            for (std::size_t s = 0; s < skins->size(); ++s) {
                const Engine::Data::JsonValue* joints = (*skins)[s].find("joints");
                if (joints == nullptr || joints->empty())
                    throw Core::DataError(file, At("skins", s) + ".joints", "a skin needs joints");
            }
    }
    throw Core::DataError(file, "", "cannot read the glTF data");
}

} // namespace

ModelData ImportGlb(std::span<const std::uint8_t> bytes, const std::string& file, const std::string& baseDir)
{
    tinygltf::TinyGLTF loader;
    tinygltf::Model m;
    std::string error;
    std::string warning;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "glTF", 4) != 0)
        throw Core::DataError(file, "", "not a binary glTF file");
    if (!loader.LoadBinaryFromMemory(&m, &error, &warning, bytes.data(), static_cast<unsigned int>(bytes.size()),
                                     baseDir))
        Diagnose(bytes, file, error);
    const Reader r(m, file);

    // Nodes, parents first: glTF allows any order, our skeleton needs parents before children.
    std::vector<int> parent(m.nodes.size(), -1);
    for (std::size_t n = 0; n < m.nodes.size(); ++n)
        for (const int child : m.nodes[n].children) {
            if (child < 0 || static_cast<std::size_t>(child) >= m.nodes.size() ||
                parent[static_cast<std::size_t>(child)] >= 0)
                r.Fail(At("nodes", n) + ".children",
                       "child " + std::to_string(child) + " is out of range or has two parents");
            parent[static_cast<std::size_t>(child)] = static_cast<int>(n);
        }
    std::vector<int> order;
    std::vector<int> ourIndex(m.nodes.size(), -1);
    for (std::size_t n = 0; n < m.nodes.size(); ++n)
        if (parent[n] < 0)
            order.push_back(static_cast<int>(n));
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const int child : m.nodes[static_cast<std::size_t>(order[i])].children)
            order.push_back(child);
    if (order.size() != m.nodes.size())
        r.Fail("nodes", "the node hierarchy has a cycle");

    ModelData model;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::size_t n = static_cast<std::size_t>(order[i]);
        ourIndex[n] = static_cast<int>(i);
        const tinygltf::Node& node = m.nodes[n];
        std::string name = node.name.empty() ? "Node" + std::to_string(n) : node.name;
        const int p = parent[n] < 0 ? -1 : ourIndex[static_cast<std::size_t>(parent[n])];
        try {
            model.Nodes.AddBone(std::move(name), p, NodePlacement(node));
        } catch (const std::invalid_argument& e) {
            r.Fail(At("nodes", n), e.what());
        }
        ModelNode content;
        if (node.mesh >= static_cast<int>(m.meshes.size()))
            r.Fail(At("nodes", n) + ".mesh", "mesh " + std::to_string(node.mesh) + " does not exist");
        if (node.skin >= static_cast<int>(m.skins.size()))
            r.Fail(At("nodes", n) + ".skin", "skin " + std::to_string(node.skin) + " does not exist");
        content.Mesh = node.mesh;
        content.Skin = node.skin;
        model.NodeContent.push_back(content);
    }

    for (std::size_t i = 0; i < m.meshes.size(); ++i)
        ReadMesh(r, m, i, baseDir, file, model.Meshes.emplace_back());

    for (std::size_t s = 0; s < m.skins.size(); ++s) {
        const tinygltf::Skin& skin = m.skins[s];
        const std::string path = At("skins", s);
        if (skin.joints.empty())
            r.Fail(path + ".joints", "a skin needs joints");
        ModelSkin out;
        out.Name = skin.name;
        for (const int joint : skin.joints) {
            if (joint < 0 || static_cast<std::size_t>(joint) >= m.nodes.size())
                r.Fail(path + ".joints", "joint " + std::to_string(joint) + " is not a node");
            out.Joints.push_back(ourIndex[static_cast<std::size_t>(joint)]);
        }
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<float> matrices = r.Floats(skin.inverseBindMatrices, 16, path + ".inverseBindMatrices");
            if (matrices.size() != skin.joints.size() * 16)
                r.Fail(path + ".inverseBindMatrices", "needs one matrix per joint");
            for (std::size_t j = 0; j < skin.joints.size(); ++j) {
                Mat4 mat;
                std::memcpy(glm::value_ptr(mat), &matrices[j * 16], sizeof(Mat4));
                out.InverseBind.push_back(Flip(mat));
            }
        } else {
            out.InverseBind.assign(skin.joints.size(), Mat4(1.0f));
        }
        model.Skins.push_back(std::move(out));
    }
    // Skinned meshes may only name joints their skin has.
    for (std::size_t n = 0; n < model.NodeContent.size(); ++n) {
        const ModelNode& content = model.NodeContent[n];
        if (content.Mesh < 0 || content.Skin < 0)
            continue;
        const ModelMesh& mesh = model.Meshes[static_cast<std::size_t>(content.Mesh)];
        const std::size_t joints = model.Skins[static_cast<std::size_t>(content.Skin)].Joints.size();
        if (mesh.Skin.Empty())
            r.Fail(At("meshes", static_cast<std::size_t>(content.Mesh)),
                   "a skinned node's mesh has no JOINTS_0/WEIGHTS_0");
        for (std::size_t v = 0; v < mesh.Skin.Joints.size(); ++v)
            for (int k = 0; k < 4; ++k)
                if (mesh.Skin.Joints[v][k] >= joints && mesh.Skin.Weights[v][k] > 0.0f)
                    r.Fail(At("meshes", static_cast<std::size_t>(content.Mesh)) + ".JOINTS_0",
                           "vertex " + std::to_string(v) + " names joint " + std::to_string(mesh.Skin.Joints[v][k]) +
                               " of a skin with " + std::to_string(joints));
    }

    for (std::size_t a = 0; a < m.animations.size(); ++a) {
        const tinygltf::Animation& anim = m.animations[a];
        Clip clip;
        clip.Name = anim.name.empty() ? "Clip" + std::to_string(a) : anim.name;
        std::map<int, std::size_t> trackOf;
        for (std::size_t c = 0; c < anim.channels.size(); ++c) {
            const tinygltf::AnimationChannel& channel = anim.channels[c];
            const std::string path = At("animations", a) + "." + At("channels", c);
            if (channel.target_node < 0 || static_cast<std::size_t>(channel.target_node) >= m.nodes.size())
                r.Fail(path, "targets no node");
            if (channel.sampler < 0 || static_cast<std::size_t>(channel.sampler) >= anim.samplers.size())
                r.Fail(path, "has no sampler");
            const int bone = ourIndex[static_cast<std::size_t>(channel.target_node)];
            auto [it, added] = trackOf.try_emplace(bone, clip.Tracks.size());
            if (added)
                clip.Tracks.push_back(BoneTrack{bone, {}, {}, {}});
            BoneTrack& track = clip.Tracks[it->second];
            const tinygltf::AnimationSampler& s = anim.samplers[static_cast<std::size_t>(channel.sampler)];
            if (channel.target_path == "translation") {
                ReadTrack(r, s, path, 3, track.Translation);
                for (Vec3& v : track.Translation.Values)
                    v = Flip(v);
            } else if (channel.target_path == "rotation") {
                ReadTrack(r, s, path, 4, track.Rotation);
            } else if (channel.target_path == "scale") {
                ReadTrack(r, s, path, 3, track.Scale);
            } else {
                r.Fail(path, "target path " + channel.target_path + " is not supported");
            }
        }
        clip.UpdateDuration();
        model.Clips.push_back(std::move(clip));
    }
    return model;
}

std::shared_ptr<const ModelData> LoadModel(const std::string& path)
{
    static std::mutex lock;
    static std::map<std::string, std::weak_ptr<const ModelData>> loaded;
    std::lock_guard guard(lock);
    if (auto found = loaded[path].lock())
        return found;
    if (const auto refused = Core::Resources::CheckPath(path))
        throw Core::DataError(path, "", *refused);
    const std::string file = Core::Resources::FileOf(path, ".glb");
    const std::optional<std::string> bytes = Core::Resources::ReadFile(file);
    if (!bytes)
        return nullptr;
    const std::string shown = Core::Resources::DisplayName(file);
    const std::size_t slash = file.find_last_of('/');
    auto model = std::make_shared<const ModelData>(
        ImportGlb({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, shown,
                  slash == std::string::npos ? "" : file.substr(0, slash)));
    loaded[path] = model;
    return model;
}

} // namespace Engine::Anim
