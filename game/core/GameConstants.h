#pragma once
// Game::Core::GameConstants — the game's fixed names (scenes, collision tags)
// and the few start-up settings a designer tunes: whether the state machine
// drives the flow, the three physics layer masks of the board's probes, the
// target frame rate and the world gravity.
//
// One data asset, assets/GameConstants.json, loaded through the registry
// (errors name the file and the field). Instance() gives the loaded asset and
// loads it on first use; a second instance that comes to life destroys itself
// and the first stays. Layer masks are bit masks: bit n stands for physics
// layer n (assets/settings/PhysicsLayers.json), e.g. 256 = layer 8 "Ground".
//
// Main thread.
#include "engine/core/Asset.h"
#include "engine/math/Types.h"

#include <cstdint>

namespace Game::Core {

class GameConstants final : public Engine::Core::Asset {
public:
    // --- Fixed names -----------------------------------------------------------
    static constexpr const char* Path = "GameConstants";
    static constexpr const char* CareerScene = "Career";
    static constexpr const char* LevelResultScene = "LevelResult";
    static constexpr const char* PlayerTag = "Player";
    static constexpr const char* GroundTag = "Ground";
    static constexpr const char* TrampolineTag = "Trampoline";
    static constexpr const char* HalfpipeWallTag = "HalfpipeWall";
    static constexpr const char* WallTag = "Wall";
    static constexpr const char* RailsTag = "Rails";
    static constexpr const char* KillerTag = "Killer";
    static constexpr const char* AreaTag = "Area";
    static constexpr const char* FinishTag = "Finish";
    static constexpr const char* CoinTag = "Coin";

    // --- Set in the asset ----------------------------------------------------------
    /// True: the state machine drives the flow; false: the open scene runs by itself.
    bool IsUseFSM = true;
    /// Layers hit by the board's downward ground ray.
    std::uint32_t GroundLayer = 0;
    /// Layers hit by the board's obstacle sphere probes.
    std::uint32_t ObstaclesLayer = 0;
    /// Layers hit by the board's rail sphere probes.
    std::uint32_t RailsLayer = 0;
    /// Target frame rate applied at start-up.
    int FrameRate = 60;
    /// World gravity applied at start-up; also the fallen rider's velocity.
    Engine::Math::Vec3 Gravity{0.0f, -9.81f, 0.0f};

    GameConstants() : Asset("GameConstants") {}

    /// The loaded asset, loaded from Path when none is; throws the loader's
    /// DataError when the file is missing or broken.
    static GameConstants& Instance();

    void Awake() override;
};

} // namespace Game::Core
