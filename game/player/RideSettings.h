#pragma once
// RideSettings — the shared instances of the rider's tuning files, one per
// resource path ("data/PlayerSettings" is assets/data/PlayerSettings.json).
// Every riding component that names the same path gets the same instance, so
// the live speed held by PlayerSettings is one value for the whole game.
//
// Unloading (UnloadAll, at the end of the game or of a test) disables every
// PlayerSettings first, which forgets its live speed as the asset's OnDisable
// does, then drops the instances.
//
// Main thread only.
#include "game/player/PlayerSettings.h"
#include "game/player/SnowboardSettings.h"

#include <string>

namespace Game::Player {

class RideSettings {
public:
    /// The rider tuning at a resource path; throws Model::JsonFileError naming the file and field.
    static PlayerSettings& Player(const std::string& path);
    /// The board tuning at a resource path; throws like Player.
    static SnowboardSettings& Snowboard(const std::string& path);
    /// Disables (speed reset) and forgets every loaded instance.
    static void UnloadAll();
};

} // namespace Game::Player
