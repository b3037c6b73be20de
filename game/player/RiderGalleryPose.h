#pragma once
// Game::Player::RiderGalleryPose — holds the bird it sits on in one pose and one outfit,
// for the RiderGallery scene (and its screenshot tests): the animator is
// stopped and shows `state` at normalised time `time`, with the float
// parameters given (the blends) and the stance mirrored on request; the
// decorator wears `outfit` (catalogue subtype names).
//   {"type": "RiderGalleryPose", "state": "Ride", "time": 0.2, "mirror": false,
//    "floats": [{"name": "Turn", "value": -1}], "outfit": ["HatBeanie", "VestRed"]}
// Main thread.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

struct GalleryFloat {
    std::string Name;
    float Value = 0.0f;
};

class RiderGalleryPose : public Engine::Core::Component {
public:
    std::string State = "Idle";
    float Time = 0.0f;
    bool Mirror = false;
    std::vector<GalleryFloat> Floats;
    std::vector<std::string> Outfit;

    static void Register(Engine::Core::TypeRegistry& types);

protected:
    void Start() override;
};

} // namespace Game::Player
