/*
 * Ties the localisation manager's initialisation to a component's Awake, so a scene triggers it
 * simply by containing this component.
 */
#include "game/ui/LocalizationStarter.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/LocalizationManager.h"

namespace Game::UI {

void LocalizationStarter::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<LocalizationStarter>("LocalizationStarter");
}

void LocalizationStarter::Awake() { Services::LocalizationManager::Instance().Initialize(); }

} // namespace Game::UI
