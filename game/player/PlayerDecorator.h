#pragma once
// Game::Player::PlayerDecorator — dresses a bird (the live rider, the crash
// rag-doll, a shop or story preview) in an outfit: hats, glasses and
// backpacks are slot objects shown exactly when worn (21, 7 and 16 slots, any
// of which a model may leave empty); vests, boots and boards are prints put
// on the main texture of that renderer's own material. Also works out the
// score multiplier of an outfit.
//
// Scene files name the slots by reference and the printed parts by the name
// of their object below the decorator (the bird model's "Vest", "BootLeft",
// "BootRight", "Board" nodes):
//   {"type": "PlayerDecorator", "hatBeanie": {"ref": "hatBeanie"}, ...,
//    "vest": "Vest", "bootLeft": "BootLeft", "bootRight": "BootRight", "board": "Board"}
// The catalogue is assets/data/PlayerAssets.json unless SetAssets gives another.
//
// UpdateStyle() reads the worn items from the profile source the game core
// installs (SetProfileSource); without one it dresses nothing.
//
// Main thread.
#include "engine/core/Component.h"
#include "game/model/PlayerAssets.h"
#include "game/model/PlayerModel.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::Render {
class MeshRenderer;
}

namespace Game::Player {

class PlayerDecorator : public Engine::Core::Component {
public:
    using AssetSubTypes = Game::Model::AssetSubTypes;
    using Worn = std::vector<AssetSubTypes>;

    static constexpr std::size_t c_hatSlots = 21;
    static constexpr std::size_t c_glassesSlots = 7;
    static constexpr std::size_t c_backpackSlots = 16;

    PlayerDecorator() = default;
    PlayerDecorator(const PlayerDecorator& other) = default;

    /// The catalogue (loaded from the shipped file on first use).
    const Game::Model::PlayerAssets& Assets();
    /// Uses this catalogue instead of the shipped one.
    void SetAssets(std::shared_ptr<const Game::Model::PlayerAssets> assets);

    /// Dresses from the profile's AssetsDressed, in the order hats, glasses,
    /// backpacks, vests, boots, boards. Throws std::runtime_error ("Asset type
    /// X doesn't found at settings...") for a worn item the catalogue lacks.
    void UpdateStyle();
    /// The same for an explicit list of worn items.
    void UpdateStyle(const Worn& dressed);
    /// Dresses only this item's category as if it alone were worn (shop previews).
    void UpdateStyle(const Game::Model::PlayerAsset& asset);
    void UpdateStyle_Hats(const Worn& dressed);
    void UpdateStyle_Glasses(const Worn& dressed);
    void UpdateStyle_Backpacks(const Worn& dressed);
    void UpdateStyle_Vests(const Worn& dressed);
    void UpdateStyle_Boots(const Worn& dressed);
    void UpdateStyle_Boards(const Worn& dressed);

    /// The model object that shows an item (the left boot for boots), or
    /// nullptr with a logged error for unsupported subtypes; NoBackpack gives
    /// nullptr without one.
    Engine::Core::GameObject* GetObject(AssetSubTypes subType);
    /// 1 + the sum of (ScoreMultiplier - 1) over the catalogue entries worn.
    float GetScoreMultiplyTotal(const Worn& dressed);

    /// Where UpdateStyle() reads the worn items from (the game core's profile).
    static void SetProfileSource(std::function<const Game::Model::PlayerModel*()> source);

    static void Register(Engine::Core::TypeRegistry& types);

protected:
    void RemapReferences(const Engine::Core::CloneMap& copies) override;

private:
    template <std::size_t N>
    void ShowSlots(const std::array<Engine::Core::Handle<Engine::Core::GameObject>, N>& slots, const Worn& dressed,
                   int (*slotOf)(AssetSubTypes));
    void Print(const std::string& part, const Worn& dressed, bool (*inRange)(int));
    Engine::Render::MeshRenderer* Renderer(const std::string& part) const;
    Engine::Core::GameObject* Part(const std::string& part) const;

    std::shared_ptr<const Game::Model::PlayerAssets> _assets;
    std::array<Engine::Core::Handle<Engine::Core::GameObject>, c_hatSlots> _hats;
    std::array<Engine::Core::Handle<Engine::Core::GameObject>, c_glassesSlots> _glasses;
    std::array<Engine::Core::Handle<Engine::Core::GameObject>, c_backpackSlots> _backpacks;
    std::string _vest;
    std::string _bootLeft;
    std::string _bootRight;
    std::string _board;
};

/// The slot index of a hat, glasses or backpack subtype, or -1 outside its category's ranges.
int HatSlot(Game::Model::AssetSubTypes subType);
int GlassesSlot(Game::Model::AssetSubTypes subType);
int BackpackSlot(Game::Model::AssetSubTypes subType);

} // namespace Game::Player
