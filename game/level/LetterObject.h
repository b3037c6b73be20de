#pragma once
// Game::Level::LetterObject — one collectible letter of GLACEMUT on the
// course. It turns its readable face to the main camera every frame; when the
// rider's body enters its trigger volume it hands its letter to the rider's
// letter collection (stored in the profile at once) and hides itself. Other
// bodies are ignored. Letters the player already holds, and every letter of
// the career's first level, are hidden by the Level when the scene starts.
//
// Main thread.
#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

#include <string>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Level {

class LetterObject final : public Engine::Core::Component, public Engine::Physics::IContactListener {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// One of "G", "L", "A", "C", "E", "M", "U", "T".
    std::string Letter;

    void Update() override;
    void OnTriggerEnter(const Engine::Physics::Contact& contact) override;
};

} // namespace Game::Level
