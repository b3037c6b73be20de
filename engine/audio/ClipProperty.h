#pragma once
// PropertyTraits for clip fields in data files: a clip is written as its path
// below the assets folder, "audio/sfx/Click.ogg", or null for none. A path
// that leaves the assets folder is a data error; a missing file is logged and
// gives a clip that plays nothing (see AudioClip).
#include "engine/audio/AudioClip.h"
#include "engine/core/data/PropertyTraits.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Engine::Core {

template <>
struct PropertyTraits<std::shared_ptr<Engine::Audio::AudioClip>> {
    static std::string Expected() { return "an audio file path or null"; }
    static void Read(const Json& json, std::shared_ptr<Engine::Audio::AudioClip>& value, ReadContext& context)
    {
        if (json.is_null()) {
            value.reset();
            return;
        }
        if (!json.is_string()) {
            context.Expected(Expected(), json);
        }
        try {
            value = Engine::Audio::AudioClip::Load(json.get<std::string>());
        } catch (const std::invalid_argument& error) {
            context.Fail(error.what());
        }
    }
};

} // namespace Engine::Core
