// glacemut-rider-content — writes the rider's content under an assets folder:
//   models/Bird.glb        the bird, its skeleton, skin and clips
//   anim/Rider.json        the state graph that plays them
//   models/outfit/*.glb    hats, glasses and backpacks
//   textures/outfit/*.png  vest, boots and board prints
//   Prefabs/Bird.json, Prefabs/RiderRagdoll.json  the rider model templates
// Usage: glacemut-rider-content ASSETS_DIR (scripts/make-rider-content.sh).
#include "engine/anim/offline/GltfImport.h"
#include "tools/rider-content/BirdBuilder.h"
#include "tools/rider-content/BirdClips.h"
#include "tools/rider-content/OutfitBuilder.h"
#include "tools/rider-content/TemplatesBuilder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

// Creates missing folders, then writes the bytes in binary mode so that no platform changes line
// endings or damages the GLB data. A failed open also leaves the stream in a failed state, so the
// one check after the write covers both and throws to main.
void Write(const std::filesystem::path& file, const void* data, std::size_t size)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage returns 2, which a calling script can tell from 1 for a failure while building
    // or writing.
    if (argc != 2) {
        std::fputs("usage: glacemut-rider-content ASSETS_DIR\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path assets = argv[1];
        Engine::Anim::ModelData bird = RiderContent::BuildBird();
        // The clips index the bones of this very model, so the bird has to exist first, and they
        // must be attached before the export.
        bird.Clips = RiderContent::BuildBirdClips(bird);
        const std::vector<std::uint8_t> glb = Engine::Anim::ExportGlb(bird);
        Write(assets / "models/Bird.glb", glb.data(), glb.size());
        const std::string graph = RiderContent::BuildRiderGraph();
        Write(assets / "anim/Rider.json", graph.data(), graph.size());
        for (const RiderContent::OutfitModel& item : RiderContent::BuildOutfitModels()) {
            const std::vector<std::uint8_t> bytes = Engine::Anim::ExportGlb(item.Model);
            Write(assets / ("models/outfit/" + item.Name + ".glb"), bytes.data(), bytes.size());
        }
        for (const RiderContent::OutfitTexture& print : RiderContent::BuildOutfitTextures()) {
            const std::filesystem::path file = assets / ("textures/outfit/" + print.Name + ".png");
            // SavePng is given only a path and does not go through Write, so the folder is created
            // here.
            std::filesystem::create_directories(file.parent_path());
            print.Pixels.SavePng(file.string());
        }
        const std::string birdTemplate = RiderContent::BuildBirdTemplate();
        Write(assets / "Prefabs/Bird.json", birdTemplate.data(), birdTemplate.size());
        const std::string ragdollTemplate = RiderContent::BuildRagdollTemplate();
        Write(assets / "Prefabs/RiderRagdoll.json", ragdollTemplate.data(), ragdollTemplate.size());
        std::cout << "rider content written to " << assets.string() << "\n";
    } catch (const std::exception& error) {
        // An error stops the run at once; files written before it stay on disk.
        std::fprintf(stderr, "glacemut-rider-content: %s\n", error.what());
        return 1;
    }
    return 0;
}
