/*
 * Dresses a bird built by the fixture and reads the result back from its transform tree. Hats,
 * glasses and backpacks are separate slot objects switched on and off, while vest, boots and board
 * are fixed parts whose drawn texture changes, so the tests look at active flags for the first
 * group and texture names for the second. Some tests first swap in a small catalogue through
 * SetAssets, because item lookups, bonuses and prints come from it.
 */
#include "tests/game/player/RiderModelFixture.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PlayerDecorator.h"

#include <memory>

namespace Game::Player {
namespace {

using Engine::Core::GameObject;
using Game::Model::AssetSubTypes;
using Game::Model::AssetTypes;

class PlayerDecoratorTest : public Testing::RiderModelFixture {
protected:
    void SetUp() override
    {
        RiderModelFixture::SetUp();
        _bird = &MakeBird();
        _decorator = _bird->GetComponent<PlayerDecorator>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use
        // _decorator without checking it again.
        ASSERT_NE(_decorator, nullptr);
    }

    // Looks among the bird's direct children first, where a slot stays until it is woken, then
    // searches the whole tree. It finds inactive slots too, which the checks for hidden hats
    // depend on, and gives null when no object has the name.
    GameObject* Slot(const char* name) const
    {
        for (std::size_t i = 0; i < _bird->GetTransform().ChildCount(); ++i) {
            GameObject& child = _bird->GetTransform().GetChild(i).GetGameObject();
            if (child.Name() == name)
                return &child;
        }
        // Slots already woken hang on their bones.
        return FindBelow(_bird->GetTransform(), name);
    }

    // Depth-first search that tests a child before its descendants and returns the first match.
    // The starting transform itself is not compared.
    static GameObject* FindBelow(Engine::Core::Transform& t, const char* name)
    {
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            Engine::Core::Transform& c = t.GetChild(i);
            if (c.GetGameObject().Name() == name)
                return &c.GetGameObject();
            if (GameObject* found = FindBelow(c, name))
                return found;
        }
        return nullptr;
    }

    // Follows part, renderer, material and texture in turn and gives an empty string as soon as
    // one is missing. A lost part therefore fails a search for a print name instead of crashing
    // the test.
    std::string PrintOn(const char* part) const
    {
        GameObject* object = FindBelow(_bird->GetTransform(), part);
        auto* r = object ? object->GetComponent<Engine::Render::MeshRenderer>() : nullptr;
        const Engine::Render::Material* m = r ? r->DrawnMaterial() : nullptr;
        return m && m->MainTexture() ? m->MainTexture()->Name() : "";
    }

    // Both are set afresh in SetUp and are borrowed: the test does not delete them.
    GameObject* _bird = nullptr;
    PlayerDecorator* _decorator = nullptr;
};

TEST_F(PlayerDecoratorTest, TheWornHatShowsAndEveryOtherHatHides)
{
    // A model without a Hat_7 slot: the empty slot is skipped.
    GameObject* hat7 = Slot("Hat_7");
    ASSERT_NE(hat7, nullptr);
    _world->Destroy(*hat7);
    Frames(1);
    // Switched on by hand, so that finding it inactive below proves UpdateStyle turned it off and
    // not that it was off from the start.
    Slot("Hat_5")->SetActive(true);
    _decorator->UpdateStyle({AssetSubTypes::HatBeanie, AssetSubTypes::VestArmor});
    EXPECT_TRUE(Slot("HatBeanie")->ActiveSelf());
    for (const char* other : {"HatHair", "Hat_3", "Hat_5", "Hat_21"})
        EXPECT_FALSE(Slot(other)->ActiveSelf()) << other;
    // A substring is enough, because a print's path, such as textures/outfit/VestRed, holds more
    // than the subtype's name.
    EXPECT_NE(PrintOn("Vest").find("VestArmor"), std::string::npos) << PrintOn("Vest");
    EXPECT_EQ(Slot("HatBeanie")->GetTransform().Parent()->GetGameObject().Name(), "Head") << "worn on the head bone";
}

TEST_F(PlayerDecoratorTest, WornItemsMultiplyTheScoreByTheirBonusesAdded)
{
    auto assets = std::make_shared<Game::Model::PlayerAssets>();
    assets->assets.push_back({"A", AssetTypes::Hat, AssetSubTypes::Hat_3, "", 0, 1.2f, "", {}, std::nullopt});
    assets->assets.push_back({"B", AssetTypes::Vest, AssetSubTypes::VestRed, "", 0, 1.1f, "", {}, std::nullopt});
    // In the catalogue but not worn below, so its 1.5 must not enter the total.
    assets->assets.push_back({"C", AssetTypes::Board, AssetSubTypes::BoardGray, "", 0, 1.5f, "", {}, std::nullopt});
    _decorator->SetAssets(assets);
    // Only the part above 1 is added: 1 + 0.2 + 0.1 = 1.3. Multiplying the two would give 1.32,
    // well outside the tolerance.
    EXPECT_NEAR(_decorator->GetScoreMultiplyTotal({AssetSubTypes::Hat_3, AssetSubTypes::VestRed}), 1.3f, 1e-6f);
    // With nothing worn the total is the neutral factor 1, not 0, so the score is left as it is.
    EXPECT_FLOAT_EQ(_decorator->GetScoreMultiplyTotal({}), 1.0f);
}

TEST_F(PlayerDecoratorTest, PreviewingABoardChangesTheBoardAlone)
{
    _decorator->UpdateStyle({AssetSubTypes::HatBeanie, AssetSubTypes::GlassesRed, AssetSubTypes::VestRed,
                             AssetSubTypes::BootsRed, AssetSubTypes::BoardYellow, AssetSubTypes::Backpack_3});
    // The overload under test takes a catalogue entry, not a subtype, so the board is looked up
    // first. A null here would be dereferenced two lines down.
    const Game::Model::PlayerAsset* board = _decorator->Assets().Get(AssetSubTypes::BoardGreen);
    ASSERT_NE(board, nullptr);
    _decorator->UpdateStyle(*board);
    EXPECT_NE(PrintOn("Board").find("BoardGreen"), std::string::npos);
    EXPECT_NE(PrintOn("Vest").find("VestRed"), std::string::npos);
    EXPECT_NE(PrintOn("BootLeft").find("BootsRed"), std::string::npos);
    // Boots are two parts sharing one print, so each foot is checked.
    EXPECT_NE(PrintOn("BootRight").find("BootsRed"), std::string::npos);
    EXPECT_TRUE(Slot("HatBeanie")->ActiveSelf());
    EXPECT_TRUE(Slot("GlassesRed")->ActiveSelf());
    EXPECT_TRUE(Slot("Backpack_3")->ActiveSelf());
}

TEST_F(PlayerDecoratorTest, WithSeveralPrintsOfOneKindTheLastWinsAndNoneLeavesItAlone)
{
    // Both vests print on the same part in list order, so the second overwrites the first.
    _decorator->UpdateStyle({AssetSubTypes::VestRed, AssetSubTypes::VestLeather});
    EXPECT_NE(PrintOn("Vest").find("VestLeather"), std::string::npos);
    // A list without a vest does not clear the part: the leather print from the step above must
    // still be there.
    _decorator->UpdateStyle_Vests({AssetSubTypes::HatBeanie});
    EXPECT_NE(PrintOn("Vest").find("VestLeather"), std::string::npos);
}

TEST_F(PlayerDecoratorTest, GetObjectFindsSlotsAndIsQuietOnlyForNoBackpack)
{
    // Capturing starts before the first call, so the empty log shows that NoBackpack returns null
    // without a message.
    Engine::Core::LogCapture log;
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::NoBackpack), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::Backpack_12), Slot("Backpack_12"));
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::Hat_11), Slot("Hat_11"));
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::Glasses_7), Slot("Glasses_7"));
    // Boots, vests and boards have no object per subtype, so every colour resolves to the shared
    // part. For boots, that is the left one, although prints go on both.
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::BootsGray)->Name(), "BootLeft");
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::VestCowboy)->Name(), "Vest");
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::BoardOrange)->Name(), "Board");
}

// The catalogue entry's type picks the category method, and that method then checks the subtype.
// Each entry here pairs a subtype with a type it does not belong to, so the lookup returns null
// and logs which method turned it down.
TEST_F(PlayerDecoratorTest, GetObjectLogsSubtypesOutsideTheirCategorysRanges)
{
    auto assets = std::make_shared<Game::Model::PlayerAssets>();
    assets->assets.push_back({"Odd", AssetTypes::Hat, AssetSubTypes::VestRed, "", 0, 1.0f, "", {}, std::nullopt});
    assets->assets.push_back(
        {"Odder", AssetTypes::Backpacks, AssetSubTypes::BootsRed, "", 0, 1.0f, "", {}, std::nullopt});
    // Hat_3 is a valid hat, but the entry's type decides, so GetObject itself reports it before
    // any category method is reached.
    assets->assets.push_back({"Oddest", AssetTypes::_Unknown, AssetSubTypes::Hat_3, "", 0, 1.0f, "", {}, std::nullopt});
    _decorator->SetAssets(assets);
    Engine::Core::LogCapture log;
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::VestRed), nullptr);
    EXPECT_TRUE(log.Contains("(playerDecorator::GetObjectHat) VestRed doesn't supported"));
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::BootsRed), nullptr);
    EXPECT_TRUE(log.Contains("(playerDecorator::GetObjectBackpack) BootsRed doesn't supported"));
    EXPECT_EQ(_decorator->GetObject(AssetSubTypes::Hat_3), nullptr);
    EXPECT_TRUE(log.Contains("(playerDecorator::GetObject) Hat_3 doesn't supported"));
}

TEST_F(PlayerDecoratorTest, AWornItemMissingFromTheCatalogueStopsThePrintsThere)
{
    auto assets = std::make_shared<Game::Model::PlayerAssets>();
    assets->assets.push_back(
        {"Red", AssetTypes::Vest, AssetSubTypes::VestRed, "", 0, 1.0f, "", {}, "textures/outfit/VestRed"});
    _decorator->SetAssets(assets);
    try {
        // Hat_9 stands before the vest in the list and has no catalogue entry, so the print pass
        // throws on it and never gets to VestRed, which does have one.
        _decorator->UpdateStyle({AssetSubTypes::Hat_9, AssetSubTypes::VestRed});
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Asset type Hat_9 doesn't found at settings. Please check DEV/PlayerAssets");
    }
    EXPECT_TRUE(Slot("Hat_9")->ActiveSelf()) << "object slots come first and need no catalogue";
    EXPECT_EQ(PrintOn("Vest").find("VestRed"), std::string::npos) << "the vest was never reached";
}

TEST_F(PlayerDecoratorTest, EveryCatalogueItemHasAPartOnTheBird)
{
    for (const Game::Model::PlayerAsset& asset : _decorator->Assets().assets) {
        // Its null result is by design, so it would fail the check below.
        if (asset.Subtype == AssetSubTypes::NoBackpack)
            continue;
        EXPECT_NE(_decorator->GetObject(asset.Subtype), nullptr) << Game::Tricks::EnumName(asset.Subtype);
    }
    // Guards the loop above, which would pass without checking anything on an empty catalogue.
    // Adding or removing an item means changing this number.
    EXPECT_EQ(_decorator->Assets().assets.size(), 66u);
}

} // namespace
} // namespace Game::Player
