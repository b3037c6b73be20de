#pragma once
// The bird: a round, big-headed little bird on a snowboard, built from our
// procedural solids, skinned to a skeleton the ride and the rag-doll share
// (Pelvis, Belly, Chest, Head, both wings in two bones, both legs with feet,
// the tail and the board). Its rest pose stands square, facing +Z with the
// wings spread, symmetric left to right, so that mirroring a pose swaps the
// stance. Pure functions.
#include "engine/anim/offline/ModelData.h"

namespace RiderContent {

/// Bones of the bird, parents first (also the node order of Bird.glb).
struct BirdBone {
    const char* Name;
    const char* Parent;        ///< nullptr for the root.
    Engine::Math::Vec3 Offset; ///< From the parent, in the rest pose.
};
const std::vector<BirdBone>& BirdBones();

/// The whole model: meshes Body, Vest, BootLeft, BootRight (skinned) and Board (rigid), no clips.
Engine::Anim::ModelData BuildBird();

} // namespace RiderContent
