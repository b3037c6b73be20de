#pragma once
// Engine::Platform::AssetFiles — reads the game's asset files: from the file
// system through Engine::Files (regular files only, 64 MB at most), and what
// is not on disk through SDL's file streams, which reach into the Android
// package's assets. The game executable installs it into Resources at
// start-up; input scripts and bindings are read through it too. Any thread.
#include <optional>
#include <string>

namespace Engine::Platform::AssetFiles {

/// Whether the file can be opened and read.
bool Exists(const std::string& file);
/// The whole file; nullopt when it cannot be read, with the reason in `error`.
std::optional<std::string> Read(const std::string& file, std::string& error);
/// The whole file; nullopt when it cannot be read.
std::optional<std::string> Read(const std::string& file);
/// Makes Resources read asset files through SDL.
void InstallIntoResources();

} // namespace Engine::Platform::AssetFiles
