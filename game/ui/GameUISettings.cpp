/*
 * Ties the folder of the screen templates to its key in the settings asset.
 */
#include "game/ui/GameUISettings.h"

#include "engine/core/TypeRegistry.h"

namespace Game::UI {

void GameUISettings::Register(Engine::Core::TypeRegistry& types)
{
    types.Asset<GameUISettings>("GameUISettings").Field("uiResourceLoadPath", &GameUISettings::_uiResourceLoadPath);
}

} // namespace Game::UI
