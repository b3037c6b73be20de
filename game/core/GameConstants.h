#pragma once
// GameConstants — the game's read-only constants: scene names, collision tags,
// the physics layer masks the board's probes use, the target frame rate and
// the world gravity. One settings asset at the resource path "GameConstants"
// (assets/GameConstants.json); a second instance that comes to life destroys
// itself and the first stays.
//
// The layer masks are written in the file as lists of layer numbers
// ("GroundLayer": [8]), which reads better than a bit mask.
//
// Main thread only.
#include "engine/core/Asset.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Core {

class GameConstants final : public Engine::Core::Asset {
public:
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

    static void Register(Engine::Core::TypeRegistry& types);

    /// The loaded asset, loading it from Path on first use; throws when the file is missing.
    static GameConstants& Instance();

    bool IsUseFSM = true;
    int FrameRate = 60;
    Engine::Math::Vec3 Gravity{0.0f, -9.81f, 0.0f};

    /// Layers hit by the board's downward ground ray.
    std::uint32_t GroundLayer() const { return Mask(_groundLayers); }
    /// Layers hit by the board's wall and rail-side probes.
    std::uint32_t ObstaclesLayer() const { return Mask(_obstaclesLayers); }
    /// Layers hit by the board's rail probes.
    std::uint32_t RailsLayer() const { return Mask(_railsLayers); }

protected:
    void Awake() override;

private:
    static std::uint32_t Mask(const std::vector<int>& layers);

    std::vector<int> _groundLayers{8};
    std::vector<int> _obstaclesLayers{9, 10};
    std::vector<int> _railsLayers{10};
};

} // namespace Game::Core
