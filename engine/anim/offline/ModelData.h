#pragma once
// Engine::Anim::ModelData — what one .glb file holds, in our own structs and
// our own space (X right, Y up, Z forward, left-handed; glTF's right-handed
// files are mirrored across X on the way in and out, see GltfImport.h):
// a node hierarchy (which is the skeleton: every node can be animated),
// meshes with vertex colours, uvs and optional skin weights, skins (joint
// nodes and inverse bind matrices) and animation clips over the nodes.
//
// Built by the importer (or by the content generator before export); read-only
// afterwards and shared by every model instance made from it. Any thread.
#include "engine/anim/Clip.h"
#include "engine/anim/Skeleton.h"
#include "engine/geometry/MeshData.h"
#include "engine/render/SkinWeights.h"
#include "engine/render/texture/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Anim {

using Render::SkinWeights;

struct ModelMesh {
    std::string Name;
    Geometry::MeshData Data;
    SkinWeights Skin; ///< Empty for a rigid mesh.
    Math::Vec4 BaseColour{1.0f};
    std::shared_ptr<Render::Image> Texture; ///< Base colour texture, or null.
};

struct ModelSkin {
    std::string Name;
    std::vector<int> Joints;             ///< Node indices.
    std::vector<Math::Mat4> InverseBind; ///< One per joint.
};

struct ModelNode {
    int Mesh = -1; ///< Index in Meshes, or -1.
    int Skin = -1; ///< Index in Skins for a skinned mesh, or -1.
};

struct ModelData {
    /// The node hierarchy as bones (parents first), rest placements from the file.
    Skeleton Nodes;
    std::vector<ModelNode> NodeContent; ///< One per node.
    std::vector<ModelMesh> Meshes;
    std::vector<ModelSkin> Skins;
    std::vector<Clip> Clips; ///< Tracks name nodes by index.

    /// The clip with this name, or nullptr.
    const Clip* FindClip(std::string_view name) const;
};

} // namespace Engine::Anim
