/*
 * Gives both asset hooks empty bodies, so calling either changes nothing.
 */
#include "engine/core/data/AssetLifecycle.h"

#include "engine/core/Object.h"

namespace Engine::Core::Detail {

void StartAsset(Object&) {}

void StopAsset(Object&) {}

} // namespace Engine::Core::Detail
