// The outfit catalogue: lookups, the shipped file and the loader's checks.
#include "TempFolder.h"

#include "game/model/JsonRead.h"
#include "game/model/PlayerAssets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Game::Model {
namespace {

PlayerAsset Entry(AssetSubTypes subtype, std::string title)
{
    PlayerAsset asset;
    asset.Subtype = subtype;
    // The slot is derived from the subtype, so an entry built here cannot name an item in the
    // wrong slot.
    asset.Type = SlotOf(subtype);
    asset.Title = std::move(title);
    return asset;
}

TEST(PlayerAssets, GetReturnsTheFirstAndGetByTypeKeepsOrder)
{
    PlayerAssets catalogue;
    catalogue.assets = {Entry(AssetSubTypes::Hat_3, "first"), Entry(AssetSubTypes::VestRed, "vest"),
                        Entry(AssetSubTypes::Hat_3, "second"), Entry(AssetSubTypes::HatBeanie, "beanie")};
    // Hat_3 is listed twice on purpose: the lookup has to return the earlier entry. A subtype that
    // is not in the list gives a null pointer, not an exception.
    ASSERT_NE(catalogue.Get(AssetSubTypes::Hat_3), nullptr);
    EXPECT_EQ(catalogue.Get(AssetSubTypes::Hat_3)->Title, "first");
    EXPECT_EQ(catalogue.Get(AssetSubTypes::BootsRed), nullptr);
    const auto hats = catalogue.GetByType(AssetTypes::Hat);
    // The vest between the hats is left out, giving first, second, beanie in list order.
    ASSERT_EQ(hats.size(), 3u);
    EXPECT_EQ(hats[2]->Title, "beanie");
    EXPECT_TRUE(catalogue.GetByType(AssetTypes::Board).empty());
    EXPECT_EQ(catalogue.assets[1].ToString(), "VestRed vest");
}

TEST(PlayerAssets, ShippedCatalogueHasEveryItemOnce)
{
    const PlayerAssets catalogue = PlayerAssets::Load(PlayerAssets::ShippedFile(GLACEMUT_ASSETS_DIR));
    std::set<AssetSubTypes> listed;
    for (const PlayerAsset& asset : catalogue.assets) {
        // The set drops repeats, so it only proves that an item is present. That none is listed
        // twice rests on the loader, which refuses a second entry with the same subtype.
        listed.insert(asset.Subtype);
        EXPECT_GE(asset.ScoreMultiplier, 1.0f);
        EXPECT_LE(asset.ScoreMultiplier, 2.0f);
    }
    for (const auto& member : Tricks::EnumTraits<AssetSubTypes>::Members) {
        // _Unknown is an enum member but not an item, so the catalogue need not list it.
        if (member.Value != AssetSubTypes::_Unknown) {
            EXPECT_EQ(listed.count(member.Value), 1u) << member.Name;
        }
    }
    // This pins the size of the shipped file, so adding or removing an item means changing the
    // number here too.
    EXPECT_EQ(catalogue.assets.size(), 66u);
    // The starter outfit is free and gives no bonus.
    for (AssetSubTypes starter : {AssetSubTypes::HatBeanie, AssetSubTypes::GlassesRed, AssetSubTypes::VestRed,
                                  AssetSubTypes::BootsYellow, AssetSubTypes::BoardYellow, AssetSubTypes::NoBackpack}) {
        EXPECT_EQ(catalogue.Get(starter)->Cost, 0);
        EXPECT_EQ(catalogue.Get(starter)->ScoreMultiplier, 1.0f);
    }
}

// Entry is the raw JSON of one catalogue entry, and Message is what follows the file name and
// colon.
struct BadCatalogue {
    const char* Entry;
    const char* Message; // expected end of the error text
};

class PlayerAssetsErrors : public testing::TestWithParam<BadCatalogue> {};

// A valid entry is written first and the bad one second, so the expected paths start with
// assets[1]. The whole message is compared, which also proves that the valid entry raised no error
// of its own.
TEST_P(PlayerAssetsErrors, NameTheFileAndTheField)
{
    Testing::TempFolder folder;
    const auto file = folder / "PlayerAssets.json";
    const std::string good =
        R"({"Title":"Beanie","Type":"Hat","Subtype":"HatBeanie","Description":"d","Cost":0,"ScoreMultiplier":1.0,)"
        R"("storeIcon":"i","storeIconColor":{"r":1,"g":1,"b":1,"a":1},"texture":null})";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << R"({"assets":[)" << good << "," << GetParam().Entry << "]}";
    try {
        PlayerAssets::Load(file);
        FAIL() << GetParam().Entry;
    } catch (const JsonFileError& error) {
        const std::string message = error.what();
        EXPECT_EQ(message, file.string() + ": " + GetParam().Message);
    }
}

// Several entries break off right after their bad field, which works because fields are checked in
// the order Title, Type, Subtype, Description, Cost, ScoreMultiplier. An entry with Type Hats and
// no Subtype must fail on Type, not on the missing member. Vest with Hat_3 shows that two valid
// names can still contradict each other. The repeated HatBeanie is a complete entry, so that the
// repeat is its only error, and the message points back to assets[0].
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerAssetsErrors,
    testing::Values(
        BadCatalogue{R"({"Title":"x"})", "assets[1].Type: missing member"},
        BadCatalogue{R"({"Title":"x","Type":"Hats"})",
                     "assets[1].Type: expected an AssetTypes member other than _Unknown (a member name or its number)"},
        BadCatalogue{R"({"Title":"x","Type":"Vest","Subtype":"Hat_3"})",
                     "assets[1].Subtype: expected an item of the slot Vest, Hat_3 belongs to Hat"},
        BadCatalogue{R"({"Title":"x","Type":"Hat","Subtype":"Hat_3","Description":"d","Cost":-1})",
                     "assets[1].Cost: expected an integer from 0 to 1000000000"},
        BadCatalogue{R"({"Title":"x","Type":"Hat","Subtype":"Hat_3","Description":"d","Cost":5,"ScoreMultiplier":2.5})",
                     "assets[1].ScoreMultiplier: expected a number from 1 to 2"},
        BadCatalogue{R"({"Title":"x","Type":"Hat","Subtype":"Hat_3","Description":"d","Cost":5,"ScoreMultiplier":"1"})",
                     "assets[1].ScoreMultiplier: expected a number"},
        BadCatalogue{
            R"({"Title":"x","Type":"Hat","Subtype":"HatBeanie","Description":"d","Cost":0,"ScoreMultiplier":1,)"
            R"("storeIcon":"i","storeIconColor":{"r":1,"g":1,"b":1,"a":1},"texture":null})",
            "assets[1].Subtype: expected each item once, HatBeanie is already at assets[0]"},
        BadCatalogue{R"({"Title":"x","Type":"Hat","Subtype":"Hat_3","Description":"d","Cost":0,"ScoreMultiplier":1,)"
                     R"("storeIcon":"i","storeIconColor":{"r":1,"g":2,"b":1,"a":1},"texture":null})",
                     "assets[1].storeIconColor.g: expected a number from 0 to 1"}));

TEST(PlayerAssets, MalformedFileNamesTheFile)
{
    Testing::TempFolder folder;
    const auto file = folder / "PlayerAssets.json";
    // The text has a byte order mark and ends inside the array, so the failure is one of syntax
    // and has no field path.
    std::ofstream(file) << "\xEF\xBB\xBF{\"assets\": [";
    try {
        PlayerAssets::Load(file);
        FAIL();
    } catch (const JsonFileError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_EQ(error.Path(), "");
        EXPECT_NE(std::string(error.what()).find("malformed JSON"), std::string::npos);
    }
    // A file that cannot be found raises the same exception type as a bad one, so a caller needs a
    // single handler.
    EXPECT_THROW(PlayerAssets::Load(folder / "missing.json"), JsonFileError);
}

} // namespace
} // namespace Game::Model
