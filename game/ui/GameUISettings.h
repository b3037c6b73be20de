#pragma once
// Game::UI::GameUISettings — where the screens' templates live: the asset at
// "CoreSettings/GameUISettings" (assets/CoreSettings/GameUISettings.json):
//   {"type": "GameUISettings", "uiResourceLoadPath": "ui/Screens/"}
// A screen's template is UiResourceLoadPath + its class name.
//
// Main thread only.
#include "engine/core/Asset.h"

#include <string>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::UI {

class GameUISettings final : public Engine::Core::Asset {
public:
    static constexpr const char* c_path = "CoreSettings/GameUISettings";

    static void Register(Engine::Core::TypeRegistry& types);
    const std::string& UiResourceLoadPath() const { return _uiResourceLoadPath; }

private:
    std::string _uiResourceLoadPath;
};

} // namespace Game::UI
