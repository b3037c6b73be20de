#pragma once
// Registers the game's screen and widget components (GameUI screens,
// SimpleButton, SimpleToggle, UITextHelper, ParamItem, ProgressBar,
// UILocalizedLabel) and GameUISettings with the TypeRegistry. The toolkit's
// own types (engine/ui/UiTypes.h) must be registered too. Once per registry.
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::UI {

void RegisterGameUiTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::UI
