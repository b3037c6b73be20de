#pragma once
// Engine::Anim glTF import and export — the only code that touches tinygltf.
// Runtime code sees ModelData only (the offline/runtime split: the frame
// loop never parses files).
//
// Space: glTF is right-handed with the model's front along +Z and its right
// along -X; ours is left-handed with right along +X. Mirroring X on the way
// in (and out) keeps front, up and the model's own left and right, and turns
// triangle winding round, so a model made in any tool looks the same here.
//
// Faults in a file (not glTF, truncated, a skin without joints, weights that
// do not sum to one, a joint or key out of range, a missing texture, cubic
// spline keys) throw DataError naming the file and what is wrong. Any thread.
#include "engine/anim/offline/ModelData.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine::Anim {

/// Reads a binary glTF (.glb) held in memory; `file` names it in errors and
/// `baseDir` is where external resources (textures) are looked for.
ModelData ImportGlb(std::span<const std::uint8_t> bytes, const std::string& file, const std::string& baseDir = "");

/// Writes a binary glTF (.glb) of the model (clips, skins, vertex colours,
/// uvs); textures are not written. Throws std::invalid_argument for data
/// that glTF cannot hold (a joint index past the skin, mismatched arrays).
std::vector<std::uint8_t> ExportGlb(const ModelData& model);

/// The model at a resource path ("models/Bird" is assets/models/Bird.glb),
/// loaded once and shared; nullptr when the file is missing, DataError when broken.
std::shared_ptr<const ModelData> LoadModel(const std::string& path);

} // namespace Engine::Anim
