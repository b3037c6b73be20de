#pragma once
// The outfit items of the catalogue, made from parameters: the 21 hats, 7
// glasses and 16 backpacks as small rigid models (placed on the head or the
// back by the rider templates), and the 15 vest, 3 boot and 4 board prints as
// textures. Pure functions.
#include "engine/anim/offline/ModelData.h"
#include "engine/render/texture/Image.h"

#include <string>
#include <vector>

namespace RiderContent {

struct OutfitModel {
    std::string Name; ///< The catalogue subtype ("Hat_3").
    std::string Bone; ///< Where it sits: "Head" or "Chest".
    Engine::Anim::ModelData Model;
};

struct OutfitTexture {
    std::string Name;
    Engine::Render::Image Pixels;
};

std::vector<OutfitModel> BuildOutfitModels();
std::vector<OutfitTexture> BuildOutfitTextures();

} // namespace RiderContent
