/*
 * Registers both channel components with a type registry; finding EffectChannel there already
 * makes a repeated call return without registering anything.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/EffectChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/TypeRegistry.h"

namespace Engine::Audio {

void RegisterAudioTypes(Core::TypeRegistry& types)
{
    if (types.Find(typeid(EffectChannel)) != nullptr) {
        return;
    }
    EffectChannel::Register(types);
    MusicChannel::Register(types);
}

} // namespace Engine::Audio
