#pragma once
// Engine::Platform::AssetFiles — reads the game's asset files through SDL's
// file streams, which reach into the Android package's assets as well as the
// desktop file system. The game executable installs it into Resources at
// start-up. Any thread.
#include <optional>
#include <string>

namespace Engine::Platform::AssetFiles {

/// Whether the file can be opened and read.
bool Exists(const std::string& file);
/// The whole file; nullopt when it cannot be read.
std::optional<std::string> Read(const std::string& file);
/// Makes Resources read asset files through SDL.
void InstallIntoResources();

} // namespace Engine::Platform::AssetFiles
