#pragma once
// Game::Model::PlayerAssets — the outfit catalogue.
//
// A read-only settings asset (assets/data/PlayerAssets.json) describing every
// outfit item: title, slot, price in XP and the trick-score multiplier it
// gives when worn. It is not part of the profile, which refers to items by
// AssetSubTypes only. Loaded once, then read from the main thread.
#include "game/model/AssetTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Game::Model {

/// An icon tint (r, g, b, a in 0 ... 1).
struct IconColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

/// One catalogue entry.
struct PlayerAsset {
    /// Shown name (shop, reward windows).
    std::string Title;
    /// The slot the item fills.
    AssetTypes Type = AssetTypes::_Unknown;
    /// The item's identity; the key used everywhere else.
    AssetSubTypes Subtype = AssetSubTypes::_Unknown;
    /// Shop description.
    std::string Description;
    /// Price in XP.
    int Cost = 0;
    /// Trick-score multiplier when worn, 1 ... 2; 1 = no bonus.
    float ScoreMultiplier = 1.0f;
    /// Resource path of the shop icon.
    std::string storeIcon;
    /// Tint of that icon.
    IconColor storeIconColor;
    /// Resource path of the texture put on the rider, none for items without one.
    std::optional<std::string> texture;

    /// "{Subtype name} {Title}".
    std::string ToString() const;
};

class PlayerAssets {
public:
    /// The entries in catalogue order.
    std::vector<PlayerAsset> assets;

    /// The first entry with this subtype, null when none.
    const PlayerAsset* Get(AssetSubTypes subtype) const;
    /// Every entry of this slot, in catalogue order.
    std::vector<const PlayerAsset*> GetByType(AssetTypes type) const;

    /// Reads and checks a catalogue file; throws JsonFileError naming the file
    /// and the field at fault.
    static PlayerAssets Load(const std::filesystem::path& file);
    /// The catalogue shipped with the game.
    static std::filesystem::path ShippedFile(const std::filesystem::path& assetsFolder);
};

/// The slot an item belongs to, by its number group; _Unknown for _Unknown.
AssetTypes SlotOf(AssetSubTypes subtype);

} // namespace Game::Model
