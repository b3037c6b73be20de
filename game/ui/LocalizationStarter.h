#pragma once
// Game::UI::LocalizationStarter — placed first in a scene whose labels carry
// locale keys: its Awake initialises the LocalizationManager (settings, the
// device's language, its table), so the labels that wake after it find their
// texts. A second one, or a later scene's, finds the manager ready.
//
// Main thread only.
#include "engine/core/Component.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::UI {

class LocalizationStarter final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);
    void Awake() override;
};

} // namespace Game::UI
