#pragma once
// Engine::Audio::RegisterAudioTypes — makes the audio components known to
// scene and template files: "MusicChannel" and "EffectChannel".
namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Audio {

/// Registers the audio components; once, at start-up, on the main thread.
void RegisterAudioTypes(Core::TypeRegistry& types);

} // namespace Engine::Audio
