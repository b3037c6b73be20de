/*
 * Loads the outfit catalogue from JSON and answers lookups by item or by slot. Load reads the
 * entries in file order, passes each through ReadAsset, which checks every field and compares the
 * stated slot with the one SlotOf derives from the item's number, and then refuses repeated items.
 * The first fault ends the load with an exception, so a caller gets a complete catalogue or none.
 * Lookups scan the vector and return pointers into it, which hold only while that vector is
 * neither changed nor destroyed.
 */
#include "game/model/PlayerAssets.h"

#include "game/model/JsonEnum.h"

#include <map>

namespace Game::Model {

std::string PlayerAsset::ToString() const { return Tricks::EnumName(Subtype) + " " + Title; }

const PlayerAsset* PlayerAssets::Get(AssetSubTypes subtype) const
{
    for (const auto& asset : assets) {
        if (asset.Subtype == subtype) {
            return &asset;
        }
    }
    return nullptr;
}

std::vector<const PlayerAsset*> PlayerAssets::GetByType(AssetTypes type) const
{
    std::vector<const PlayerAsset*> found;
    for (const auto& asset : assets) {
        if (asset.Type == type) {
            found.push_back(&asset);
        }
    }
    return found;
}

AssetTypes SlotOf(AssetSubTypes subtype)
{
    // The slot follows from the enum's number alone, and some slots own two ranges: 15 and 105 are
    // both hats. A number in a gap, such as 27, gives _Unknown, so a new item outside these ranges
    // needs its range added here or ReadAsset will refuse it.
    const int value = static_cast<int>(subtype);
    if ((value >= 10 && value <= 19) || (value >= 101 && value <= 111))
        return AssetTypes::Hat;
    if (value >= 20 && value <= 26)
        return AssetTypes::Glasses;
    if ((value >= 30 && value <= 39) || (value >= 301 && value <= 305))
        return AssetTypes::Vest;
    if (value >= 40 && value <= 42)
        return AssetTypes::Boots;
    if (value >= 50 && value <= 53)
        return AssetTypes::Board;
    if ((value >= 60 && value <= 69) || (value >= 600 && value <= 605))
        return AssetTypes::Backpacks;
    return AssetTypes::_Unknown;
}

namespace {

// Every item and slot is a real one: _Unknown marks "none" elsewhere.
template <class E>
E ReadDeclared(const JsonNode& node, const char* what)
{
    const std::string expected = std::string(what) + " other than _Unknown";
    const E value = ReadEnumMember<E>(node, expected);
    if (value == E::_Unknown) {
        node.Fail("expected " + expected + " (a member name or its number)");
    }
    return value;
}

std::string NonEmptyText(const JsonNode& entry, const char* name)
{
    const JsonNode node = entry.Require(name);
    std::string text = node.AsString();
    if (text.empty()) {
        node.Fail("expected a non-empty string");
    }
    return text;
}

PlayerAsset ReadAsset(const JsonNode& entry)
{
    PlayerAsset asset;
    asset.Title = NonEmptyText(entry, "Title");
    asset.Type = ReadDeclared<AssetTypes>(entry.Require("Type"), "an AssetTypes member");
    const JsonNode subtype = entry.Require("Subtype");
    asset.Subtype = ReadDeclared<AssetSubTypes>(subtype, "an AssetSubTypes member");
    // Type cannot be _Unknown at this point, so an item that SlotOf does not know fails here too.
    // An entry of type Hat with item number 40 is refused because 40 belongs to Boots.
    if (SlotOf(asset.Subtype) != asset.Type) {
        subtype.Fail("expected an item of the slot " + Tricks::EnumName(asset.Type) + ", " +
                     Tricks::EnumName(asset.Subtype) + " belongs to " + Tricks::EnumName(SlotOf(asset.Subtype)));
    }
    asset.Description = NonEmptyText(entry, "Description");
    asset.Cost = entry.Require("Cost").AsIntIn(0, 1'000'000'000);
    asset.ScoreMultiplier = entry.Require("ScoreMultiplier").AsFloatIn(1.0f, 2.0f);
    asset.storeIcon = NonEmptyText(entry, "storeIcon");
    const JsonNode color = entry.Require("storeIconColor");
    asset.storeIconColor.r = color.Require("r").AsFloatIn(0.0f, 1.0f);
    asset.storeIconColor.g = color.Require("g").AsFloatIn(0.0f, 1.0f);
    asset.storeIconColor.b = color.Require("b").AsFloatIn(0.0f, 1.0f);
    asset.storeIconColor.a = color.Require("a").AsFloatIn(0.0f, 1.0f);
    // The member must be present even for items without a texture, which write null. An empty
    // string is refused so that "no texture" has one spelling.
    const JsonNode texture = entry.Require("texture");
    if (!texture.IsNull()) {
        asset.texture = texture.AsString();
        if (asset.texture->empty()) {
            texture.Fail("expected a resource path or null");
        }
    }
    return asset;
}

} // namespace

PlayerAssets PlayerAssets::Load(const std::filesystem::path& file)
{
    const JsonDocument document = ReadJsonFile(file);
    const JsonNode root = JsonNode::Root(document);
    PlayerAssets catalogue;
    std::map<AssetSubTypes, std::string> seen; // subtype -> path of its entry
    for (const JsonNode& entry : root.Require("assets").AsArray()) {
        // Each entry is fully checked before the duplicate test, so a repeated item with a bad
        // field reports the field first.
        PlayerAsset asset = ReadAsset(entry);
        // Lookups return the first entry, so a second one would never show.
        const auto [at, inserted] = seen.emplace(asset.Subtype, entry.Path());
        if (!inserted) {
            entry.Require("Subtype").Fail("expected each item once, " + Tricks::EnumName(asset.Subtype) +
                                          " is already at " + at->second);
        }
        catalogue.assets.push_back(std::move(asset));
    }
    return catalogue;
}

std::filesystem::path PlayerAssets::ShippedFile(const std::filesystem::path& assetsFolder)
{
    return assetsFolder / "data" / "PlayerAssets.json";
}

} // namespace Game::Model
