#pragma once
// PoseReport — logs where its object ended up when the application quits:
// world position and rotation, every float written in full. The Mountain
// scene puts one on each sliding body, so two headless runs of the same length
// can be compared by their logs, and a change that breaks the simulation's
// bit-for-bit repeatability shows as a differing line. Nothing reads the line.
//
// Main thread only.
#include "engine/core/Component.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::App {

class PoseReport final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    void OnApplicationQuit() override;
};

} // namespace Game::App
