// Coins: the settings asset read through the registry, the kinds' points, and
// a coin paying exactly once.
#include "ScoringFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/FileSystem.h"
#include "engine/render/ParticleSystem.h"
#include "game/tricks/scoring/Coin.h"
#include "game/tricks/scoring/CoinSettings.h"
#include "game/tricks/scoring/ScoringTypes.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace ScoringTest {
namespace {

using Engine::Core::Resources;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs coins with the main type registry, the resource cache and a world per test. The assets
// folder and the cache are shared by the whole process, so a test that swaps the settings relies
// on TearDown to put them back.
class CoinTest : public ScoringFixture {
protected:
    void SetUp() override
    {
        ScoringFixture::SetUp();
        RegisterScoringTypes(Engine::Core::TypeRegistry::Main());
        _world.MakeCurrent();
    }
    void TearDown() override
    {
        // The cache is emptied along with the folder change: settings loaded from a test's own
        // folder would otherwise still be the cached instance when the next test asks for them.
        Resources::UnloadAll();
        Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
        ScoringFixture::TearDown();
    }

    /// Points the assets folder at a fresh one holding this CoinSettings text.
    void UseSettings(const std::string& text)
    {
        const auto dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "coins" /
                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder carries the running test's name, so tests do not share files. It is emptied
        // first, so nothing from an earlier run or an earlier call in the same test lies beside
        // the new file.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // A failed write leaves only this helper: the assets folder stays as it was and the
        // calling test goes on, already marked as failed.
        ASSERT_TRUE(Engine::Core::FileSystem::WriteText((dir / "CoinSettings.json").string(), text));
        Resources::SetAssetsDir(dir.string());
    }

    // The coin is a component of an object in _world, so the reference holds only while that
    // object exists.
    Coin& MakeCoin(CoinType type)
    {
        Coin& coin = _world.CreateGameObject("Coin").AddComponent<Coin>();
        coin.CoinType = type;
        return coin;
    }

    Engine::Core::World _world;
};

TEST_F(CoinTest, TheShippedSettingsGiveEachKindItsPointsSoundAndColour)
{
    const CoinSettings& settings = CoinSettings::Instance();
    EXPECT_EQ(settings.GetProps(CoinType::Apple).Score(), 10);
    EXPECT_EQ(settings.GetProps(CoinType::Pumpkin).Score(), 25);
    EXPECT_EQ(settings.GetProps(CoinType::Cheese).Score(), 50);
    EXPECT_EQ(settings.GetProps(CoinType::Apple).SfxId(), SfxId::Coin1);
    EXPECT_EQ(settings.GetProps(CoinType::Pumpkin).SfxId(), SfxId::Coin2);
    EXPECT_EQ(settings.GetProps(CoinType::Cheese).SfxId(), SfxId::Coin3);
    EXPECT_FLOAT_EQ(settings.GetProps(CoinType::Cheese).UiColor().a, 1.0f);
    EXPECT_EQ(&CoinSettings::Instance(), &settings) << "cached";
}

TEST_F(CoinTest, AnUnknownKindIsOutOfRange)
{
    try {
        CoinSettings::Instance().GetProps(static_cast<CoinType>(3));
        // FAIL records the failure and returns from the test, so a lookup that does not throw is
        // reported here and not in the catch block.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_THAT(error.what(), HasSubstr("(Parameter 'coinType') Actual value was 3."));
    }
}

TEST_F(CoinTest, ADestroyedInstanceIsLoadedAgain)
{
    UseSettings(R"({"type": "CoinSettings", "_appleProps": {"_score": 7, "_sfxId": 8, "_uiColor": [1, 0, 0, 1]}})");
    CoinSettings& first = CoinSettings::Instance();
    EXPECT_EQ(first.GetProps(CoinType::Apple).Score(), 7);
    EXPECT_EQ(first.GetProps(CoinType::Apple).SfxId(), SfxId::Coin1) << "a sound may be named by number";
    // Without the unload the cached instance would be returned and the score would still read 7,
    // whatever the new file says. `first` must not be used after this.
    Resources::UnloadAll();
    // The second text leaves out the type, the sound and the colour, so it also shows that a
    // partial file loads.
    UseSettings(R"({"_appleProps": {"_score": 9}})");
    EXPECT_EQ(CoinSettings::Instance().GetProps(CoinType::Apple).Score(), 9);
}

TEST_F(CoinTest, BrokenSettingsNameTheFileAndTheField)
{
    // The score is valid and only the sound's name is unknown, so the error has to point at the
    // nested _sfxId and not just at the pumpkin's block.
    UseSettings(R"({"_pumpkinProps": {"_score": 10, "_sfxId": "Coin9"}})");
    try {
        CoinSettings::Instance();
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("CoinSettings.json"));
        EXPECT_THAT(error.what(), HasSubstr("_pumpkinProps._sfxId"));
    }
}

TEST_F(CoinTest, MissingSettingsAreAClearError)
{
    // UseSettings creates the folder and switches to it; taking the file away afterwards leaves a
    // valid folder in which only the settings are missing.
    UseSettings("{}");
    std::filesystem::remove(std::filesystem::path(Resources::AssetsDir()) / "CoinSettings.json");
    EXPECT_THROW(CoinSettings::Instance(), std::runtime_error);
}

TEST_F(CoinTest, TwoCoinsOfAKindGiveTwoRecordsAndTheirSum)
{
    // Being collected is a state of the single coin, not of its kind, so a second pumpkin pays
    // again: 25 + 25 = 50.
    MakeCoin(CoinType::Pumpkin).Handle(*_score);
    MakeCoin(CoinType::Pumpkin).Handle(*_score);
    ASSERT_EQ(Ride().Coins.size(), 2u);
    EXPECT_EQ(Ride().Coins[0].Type, CoinType::Pumpkin);
    EXPECT_EQ(Ride().Coins[1].Score, 25);
    EXPECT_EQ(Ride().CoinsSum(), 50);
    EXPECT_EQ(_score->CurrentScore(), 50);
    EXPECT_THAT(Sounds, ElementsAre("Coin2", "Coin2"));
}

TEST_F(CoinTest, ACoinEnteredByTwoCollidersInOneStepPaysOnce)
{
    Coin& coin = MakeCoin(CoinType::Cheese);
    EXPECT_TRUE(coin.Handle(*_score));
    // The refused call must leave no mark: the score stays at 50 instead of 100, with one record,
    // one sound and one event.
    EXPECT_FALSE(coin.Handle(*_score));
    EXPECT_TRUE(coin.IsCollected());
    EXPECT_EQ(Ride().CoinsCount(), 1);
    EXPECT_EQ(_score->CurrentScore(), 50);
    EXPECT_THAT(Sounds, ElementsAre("Coin3"));
    EXPECT_THAT(_events->CoinScores, ElementsAre(50));
    // One sparkle, in the coin's colour, that outlives the coin.
    const auto bursts = _world.FindObjectsOfType<Engine::Render::ParticleSystem>();
    // The burst is looked up in the whole world; two of them would mean the refused call had
    // sparkled as well.
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->ParticleCount(), 24u);
    EXPECT_EQ(bursts[0]->StartColour, CoinSettings::Instance().GetProps(CoinType::Cheese).UiColor());
}

} // namespace
} // namespace ScoringTest
