/*
 * Checks how the snowboard settings are read from JSON: the shipped asset must load without an
 * exception, a fixture text gives its values back field by field, and a value of the wrong type
 * ends in an error that names the file and the field.
 */
#include "game/model/JsonRead.h"
#include "game/player/SnowboardSettings.h"

#include <gtest/gtest.h>

using Game::Player::SnowboardSettings;

// The shipped values are tuning that the ride work changes; the test reads its own copy.
constexpr const char* c_fixture = R"({
  "GroundTrailPrefab": "prefabs/GroundTrail",
  "GroundTrailWidth": 0.35,
  "StartGroundTrailOffset": 0.1,
  "LogGroundStates": false,
  "GroundStateResetDelay": 0.5,
  "RailsCheckRaycastLen": 1.5,
  "RailsCheckRadius": 0.3,
  "ObstaclesCheckLen": 0.6,
  "ObstacleDetectRadius": 1.0
})";

TEST(SnowboardSettingsTest, ShippedFileLoads)
{
    EXPECT_NO_THROW(SnowboardSettings::Load(GLACEMUT_ASSETS_DIR "/data/SnowboardSettings.json"));
}

TEST(SnowboardSettingsTest, FieldsAreRead)
{
    const SnowboardSettings s = SnowboardSettings::Parse(c_fixture, "Snow.json");
    EXPECT_EQ(s.GroundTrailPrefab, "prefabs/GroundTrail");
    EXPECT_FLOAT_EQ(s.StartGroundTrailOffset, 0.1f);
    EXPECT_FALSE(s.LogGroundStates);
}

TEST(SnowboardSettingsTest, BadFieldIsNamed)
{
    try {
        // The three fields ahead of LogGroundStates hold acceptable values, so the number 1 given
        // for a boolean is what gets reported, even though the fields after it are absent.
        SnowboardSettings::Parse(R"({"GroundTrailPrefab": "t", "GroundTrailWidth": 1, "StartGroundTrailOffset": 0.1,
            "LogGroundStates": 1})",
                                 "Snow.json");
        FAIL() << "no error";
    } catch (const Game::Model::JsonFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Snow.json: LogGroundStates: expected true or false");
    }
}
