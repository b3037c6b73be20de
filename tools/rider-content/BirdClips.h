#pragma once
// The bird's animation clips, as key poses over the skeleton of BirdBuilder:
// riding in a sideways snowboard stance (the rest pose is square, so the
// mirrored pose is the other stance), turning, crouching, braking, jumping,
// falling, the ten grabs, spins and flips, the five rail slides front and
// back side leaning both ways, the switch-run hop, the wing flap and the
// menu idle. Also the state graph that plays them (assets/anim/Rider.json).
#include "engine/anim/offline/ModelData.h"

#include <string>

namespace RiderContent {

/// Every clip of the bird, bones indexed as in `model`.
std::vector<Engine::Anim::Clip> BuildBirdClips(const Engine::Anim::ModelData& model);

/// The rider's animator controller document (JSON text).
std::string BuildRiderGraph();

/// The grab names in SpecialTrick order 0 ... 9.
const std::vector<std::string>& GrabNames();
/// The rail slide names in RailsSlideType order 1 ... 5.
const std::vector<std::string>& SlideNames();

} // namespace RiderContent
