#pragma once
// Engine::Render::SkinWeights — which bones move each vertex of a skinned
// mesh and how much: up to four bone indices (into the renderer's bone list)
// and weights that sum to one, one entry per vertex of the mesh.
//
// Plain data shared by the glTF importer (engine/anim) and the skinned draw
// path; no GL. Any thread.
#include "engine/math/Types.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

namespace Engine::Render {

struct SkinWeights {
    std::vector<glm::u16vec4> Joints;
    std::vector<Math::Vec4> Weights;

    bool Empty() const { return Joints.empty(); }
};

} // namespace Engine::Render
