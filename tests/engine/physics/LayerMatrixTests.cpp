/*
 * Checks layer numbering and collision rules from the settings text through to the simulation.
 * Valid settings are loaded from the assets folder, and broken ones are parsed from inline JSON to
 * check what the error message says. The last test needs no file: it edits a matrix in code, gives
 * it to a world and watches whether boxes fall through the floor.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/core/data/DataError.h"

#include <gtest/gtest.h>

namespace Engine::Physics {
namespace {

TEST(LayerMatrix, TheGamesSettingsFileLoads)
{
    // The path is joined by literal concatenation, so the macro must expand to a string literal.
    // The numbers below are pinned to that file: renumbering Ground or Rails there means changing
    // this test.
    const LayerMatrix layers = LayerMatrix::Load(GLACEMUT_ASSETS_DIR "/settings/PhysicsLayers.json");
    EXPECT_EQ(layers.Index("Default"), 0);
    EXPECT_EQ(layers.Index("Ground"), 8);
    EXPECT_FALSE(layers.Collides(layers.Index("Player"), layers.Index("Ragdoll")));
    EXPECT_TRUE(layers.Collides(layers.Index("Player"), layers.Index("Ground")));
    EXPECT_EQ(layers.Mask({"Ground", "Rails"}), LayerBit(8) | LayerBit(10));
}

struct BadFile {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* Name;
    const char* Text;
    const char* Expected; ///< Part of the message: the field and what was wrong.
};

class LayerMatrixErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(LayerMatrixErrors, NameTheFileAndTheField)
{
    try {
        LayerMatrix::Parse(GetParam().Text, "PhysicsLayers.json");
        FAIL() << "accepted";
    } catch (const Core::DataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("PhysicsLayers.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().Expected), std::string::npos) << message;
    }
}

// Each text breaks one rule. 32 is the first number past the range, and the triple repeats a known
// name so that only its length is wrong. In "ignoredPairs[0][1]" the indices count from zero:
// first pair, second name.
INSTANTIATE_TEST_SUITE_P(
    Files, LayerMatrixErrors,
    ::testing::Values(BadFile{"NotJson", "{", "malformed JSON"}, BadFile{"NoLayers", "{}", "layers"},
                      BadFile{"OutOfRange", R"({"layers": {"Ground": 32}})",
                              "layers.Ground: expected a layer number 0..31"},
                      BadFile{"NotANumber", R"({"layers": {"Ground": "8"}})", "layers.Ground"},
                      BadFile{"Twice", R"({"layers": {"A": 3, "B": 3}})", "layer 3 is already named"},
                      BadFile{"UnknownInPair", R"({"layers": {"A": 1}, "ignoredPairs": [["A", "B"]]})",
                              "ignoredPairs[0][1]: unknown layer \"B\""},
                      BadFile{"PairOfThree", R"({"layers": {"A": 1}, "ignoredPairs": [["A", "A", "A"]]})",
                              "ignoredPairs[0]: expected two layer names"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.Name); });

TEST(LayerMatrix, AMissingFileIsNamed)
{
    EXPECT_THROW(LayerMatrix::Load("/nonexistent/PhysicsLayers.json"), Core::DataError);
}

TEST(LayerMatrix, IgnoredLayersPassThroughEachOther)
{
    LayerMatrix layers;
    layers.SetCollides(3, 0, false);
    PhysicsWorld world(layers);
    TestScene::AddFloor(world);
    PhysicsBody& ghost = TestScene::AddBox(world, Math::Vec3(0.0f, 0.5f, 0.0f));
    ghost.Colliders()[0]->SetLayer(3);
    TestScene::Run(world, 25);
    // A box held by the floor would stay near 0.5, so this needs a drop of more than 1 within 25
    // steps of 0.02 s.
    EXPECT_LT(ghost.Position().y, -0.5f) << "fell through the floor";
    EXPECT_TRUE(world.Events().empty());

    // Changing the matrix at run time counts too.
    PhysicsBody& box = TestScene::AddBox(world, Math::Vec3(5.0f, 0.5f, 0.0f));
    // The box rests on the floor first, so the change has to release a contact that already
    // exists, not just prevent a new one.
    TestScene::Run(world, 5);
    layers.SetCollides(0, 0, false);
    world.SetLayers(layers);
    TestScene::Run(world, 25);
    EXPECT_LT(box.Position().y, -0.5f);
}

} // namespace
} // namespace Engine::Physics
