/*
 * Stores volume and mute apart, so either setter recomputes the mixer level: 0.5 gives 64.
 */
#include "engine/audio/AudioChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

void AudioChannel::SetVolume(float volume)
{
    // std::clamp would let NaN through.
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioChannel::SetMute(bool mute)
{
    _mute = mute;
    ApplyVolume();
}

int AudioChannel::MixerVolume() const { return _mute ? 0 : static_cast<int>(std::lround(_volume * MIX_MAX_VOLUME)); }

} // namespace Engine::Audio
