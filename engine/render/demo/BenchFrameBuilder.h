#pragma once
// Engine::Render::BenchFrameBuilder — builds the frame benchmark's scene when
// it wakes: a 1.2 km slope with a few thousand static props (trees, rocks,
// kickers, rails, poles with flags, halfpipe sections) and riders going
// downhill with snow trails and spray, followed by the camera rig under a
// shadow-casting sun and fog. About 2,000 meshes and 200,000 triangles:
// what a full level will ask of the renderer, with room to spare.
//
// Everything is placed from a seeded stream, so every run draws the same
// frames. Used by assets/scenes/BenchFrame.json. Main thread.
#include "engine/core/Component.h"

#include <cstdint>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Render {

class BenchFrameBuilder final : public Core::Component {
public:
    /// The most copies of one kind of prop a level may ask for, and of riders.
    static constexpr int c_maxCopies = 20000;
    static constexpr int c_maxRiders = 64;

    int Trees = 1000;
    int Rocks = 500;
    int Kickers = 60;
    int Rails = 60;
    int Poles = 200;
    int Halfpipes = 6;
    int Riders = 6;
    /// Whether the static props also draw into the sun's shadow map (off: only
    /// the riders cast shadows, the mobile budget; level shadows would be baked).
    bool StaticShadows = false;
    std::uint32_t Seed = 7;

    static void Register(Core::TypeRegistry& types);

    void Awake() override;
};

} // namespace Engine::Render
