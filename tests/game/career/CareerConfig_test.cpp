/*
 * Checks how the career's JSON becomes a CareerConfig: the parsed values, the lookups by scene
 * name and reward item, and the exact error text for each kind of bad input. The lookup tests
 * share one parsed fixture, while the loading tests build small documents with Level() and, for
 * some cases, change one field with Replace(). LoadError() turns the thrown JsonFileError into a
 * string so that a table can compare messages. Two tests go through Load() with a path; the other
 * parsing works on text in memory.
 */
#include "game/career/CareerConfig.h"
#include "game/model/JsonRead.h"

#include <gtest/gtest.h>

#include <string>

using Game::Career::CareerConfig;
using Game::Career::CareerLevel;
using Game::Career::LevelTypes;
using Game::Model::AssetSubTypes;

namespace {

// The shipped career is content that the level work changes; the lookups
// are tested on a copy of its shape: the tutorial with one two-line story
// slide, then three levels, rewards by name and number.
constexpr const char* c_fixture = R"({"Levels": [
  {"Title": "Snow School", "Type": "Education", "SceneName": "Education", "Description": "", "Cover": "c",
   "StorySlides": [{"Background": "b", "Replicas": [{"Replica": "Hi!", "Animation": "a"},
                                                    {"Replica": "Teach me!", "Animation": "a"}]}],
   "Reward50_Xp": 300, "Reward50_Asset": "_Unknown", "Reward75_Xp": 300, "Reward75_Asset": "_Unknown",
   "Reward100_Xp": 500, "Reward100_Asset": "Hat_3"},
  {"Title": "One", "Type": "Level_1", "SceneName": "Level_1", "Description": "", "Cover": "c",
   "StorySlides": [{"Background": "b", "Replicas": [{"Replica": "Go", "Animation": "a"}]}],
   "Reward50_Xp": 1000, "Reward50_Asset": "GlassesGray", "Reward75_Xp": 1500, "Reward75_Asset": "_Unknown",
   "Reward100_Xp": 2500, "Reward100_Asset": "VestYellow"},
  {"Title": "Two", "Type": "Level_2", "SceneName": "Level_2", "Description": "", "Cover": "c", "StorySlides": [],
   "Reward50_Xp": 1, "Reward50_Asset": "_Unknown", "Reward75_Xp": 2, "Reward75_Asset": "_Unknown",
   "Reward100_Xp": 3, "Reward100_Asset": "_Unknown"},
  {"Title": "Three", "Type": "Level_3", "SceneName": "Level_3", "Description": "", "Cover": "c", "StorySlides": [],
   "Reward50_Xp": 1, "Reward50_Asset": "_Unknown", "Reward75_Xp": 2, "Reward75_Asset": "_Unknown",
   "Reward100_Xp": 3, "Reward100_Asset": "_Unknown"}
]})";

// Parsed on the first call and kept for the whole run, so pointers into Levels stay valid between
// calls. If the fixture did not parse, every test using it would throw, because a static whose
// initializer throws is tried again on the next call.
const CareerConfig& Fixture()
{
    static const CareerConfig config = CareerConfig::Parse(c_fixture, "CareerConfig.json");
    return config;
}

TEST(CareerConfigTest, ShippedFileLoads)
{
    // The path is joined by literal concatenation, so the macro must expand to a string literal.
    // Only non-emptiness is checked, which leaves the content free to change; an exception out of
    // Load fails the test too.
    const CareerConfig config = CareerConfig::Load(GLACEMUT_ASSETS_DIR "/data/CareerConfig.json");
    EXPECT_FALSE(config.Levels.empty());
}

TEST(CareerConfigTest, TheTutorialComesFirstThenThreeLevels)
{
    const CareerConfig& config = Fixture();
    // ASSERT stops the test here, because the lines below index up to Levels[3].
    ASSERT_EQ(config.Levels.size(), 4u);
    EXPECT_EQ(config.Levels[0].SceneName, "Education");
    EXPECT_EQ(config.Levels[0].Type, LevelTypes::Education);
    EXPECT_EQ(config.Levels[3].Type, LevelTypes::Level_3);
    EXPECT_EQ(config.Levels[1].Reward50_Asset, AssetSubTypes::GlassesGray);
    ASSERT_EQ(config.Levels[0].StorySlides.size(), 1u);
    EXPECT_EQ(config.Levels[0].StorySlides[0].Replicas.size(), 2u);
    EXPECT_TRUE(config.Levels[2].StorySlides.empty());
}

TEST(CareerConfigTest, GetBySceneNameIsExact)
{
    // Comparing addresses shows that the result points into Levels and is not a copy; it works
    // because both calls to Fixture() return the same object.
    EXPECT_EQ(Fixture().GetBySceneName("Level_2"), &Fixture().Levels[2]);
    EXPECT_EQ(Fixture().GetBySceneName("level_2"), nullptr);
    EXPECT_EQ(Fixture().GetBySceneName("Moon"), nullptr);
    EXPECT_EQ(Fixture().GetBySceneName(""), nullptr);
}

TEST(CareerConfigTest, IsAssetRewardOnlyForNamedItems)
{
    // VestYellow is the 100 % reward of the second level, so the search has to go past the first
    // level and the first reward field.
    EXPECT_TRUE(Fixture().IsAssetReward(AssetSubTypes::VestYellow));
    EXPECT_FALSE(Fixture().IsAssetReward(AssetSubTypes::Hat_21));
    // Levels say "no item" with _Unknown; that is not a reward item.
    EXPECT_FALSE(Fixture().IsAssetReward(AssetSubTypes::_Unknown));
}

TEST(CareerLevelTest, IsTournamentByTypeName)
{
    // The numbers are cast straight to the enum, so 10 must give false and 11 true. Renumbering
    // LevelTypes would move this boundary.
    for (int value = 0; value <= 15; ++value) {
        CareerLevel level;
        level.Type = static_cast<LevelTypes>(value);
        EXPECT_EQ(level.IsTournament(), value >= 11) << value;
    }
}

// Both arguments go into the JSON unescaped: `extra` lands between the StorySlides brackets and
// must be empty or a comma-separated list of slide objects. Reward75_Asset is a number while the
// other two assets are names, so one level covers both spellings.
std::string Level(const std::string& scene, const std::string& extra = "")
{
    return R"({"Title": "T", "Type": "Level_1", "SceneName": ")" + scene +
           R"(", "Description": "", "Cover": "c", "StorySlides": [)" + extra +
           R"(], "Reward50_Xp": 1, "Reward50_Asset": "_Unknown", "Reward75_Xp": 2, "Reward75_Asset": 40,
              "Reward100_Xp": 3, "Reward100_Asset": "HatHair"})";
}

// The fallback text equals no expected message, so bad input that gets accepted shows up as a
// readable mismatch. Other exception types pass through and fail the test.
std::string LoadError(const std::string& text)
{
    try {
        CareerConfig::Parse(text, "Career.json");
    } catch (const Game::Model::JsonFileError& e) {
        return e.what();
    }
    return "(no error)";
}

// Changes the first occurrence only, and `from` must occur, since std::string::replace throws when
// find gives npos. The text is taken by value, so the caller's string can be reused for the next
// case.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

TEST(CareerConfigLoadTest, AcceptsNamesAndNumbers)
{
    const CareerConfig config = CareerConfig::Parse(R"({"Levels": [)" + Level("Education") + "]}", "c.json");
    EXPECT_EQ(config.Levels[0].Reward75_Asset, AssetSubTypes::BootsYellow);
    EXPECT_EQ(config.Levels[0].Reward100_Asset, AssetSubTypes::HatHair);
}

TEST(CareerConfigLoadTest, RejectsWithFileAndField)
{
    const std::string tutorial = Level("Education");
    const std::string slide = R"({"Background": "b", "Replicas": []})";
    // Two documents break two rules at once: "" and "../Education" are not the tutorial scene
    // either, yet the expected text is about the name itself. The checks on a name's form
    // therefore have to report before the check for the tutorial coming first.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Levels": []})", "Career.json: Levels: expected at least the tutorial level"},
        {R"({"Levels": [)" + Level("Level_1") + "]}",
         "Career.json: Levels[0].SceneName: expected the tutorial scene \"Education\" first"},
        {R"({"Levels": [)" + tutorial + "," + Level("Education") + "]}",
         "Career.json: Levels[1].SceneName: duplicate scene name 'Education'"},
        {R"({"Levels": [)" + Level("") + "]}", "Career.json: Levels[0].SceneName: expected a non-empty string"},
        {R"({"Levels": [)" + Level("../Education") + "]}",
         "Career.json: Levels[0].SceneName: expected a plain scene name without path separators or \"..\""},
        {R"({"Levels": [)" + Replace(tutorial, "Level_1", "Level_11") + "]}",
         "Career.json: Levels[0].Type: expected a LevelTypes member (a member name or its number)"},
        {R"({"Levels": [)" + Replace(tutorial, "40", "41000") + "]}",
         "Career.json: Levels[0].Reward75_Asset: expected an AssetSubTypes member (a member name or its number)"},
        {R"({"Levels": [)" + Replace(tutorial, "\"Reward50_Xp\": 1", "\"Reward50_Xp\": -1") + "]}",
         "Career.json: Levels[0].Reward50_Xp: expected an integer from 0 to 1000000000"},
        {R"({"Levels": [)" + Level("Education", slide) + "]}",
         "Career.json: Levels[0].StorySlides[0].Replicas: expected at least one replica"},
        {R"({"Levels": [)" + Replace(tutorial, "\"Cover\"", "\"cover\"") + "]}",
         "Career.json: Levels[0].Cover: missing member"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(LoadError(text), message);
}

TEST(CareerConfigLoadTest, MissingFileIsNamed)
{
    try {
        CareerConfig::Load("/nonexistent/Career.json");
        // Reached only when Load returns normally; without it, a missing file that raised no error
        // would pass.
        FAIL();
    } catch (const Game::Model::JsonFileError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/Career.json"), std::string::npos);
    }
}

} // namespace
