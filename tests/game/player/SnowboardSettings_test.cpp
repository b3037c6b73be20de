#include "game/model/JsonRead.h"
#include "game/player/SnowboardSettings.h"

#include <gtest/gtest.h>

using Game::Player::SnowboardSettings;

TEST(SnowboardSettingsTest, ShippedFileLoads)
{
    const SnowboardSettings s = SnowboardSettings::Load(GLACEMUT_ASSETS_DIR "/data/SnowboardSettings.json");
    EXPECT_EQ(s.GroundTrailPrefab, "prefabs/GroundTrail");
    EXPECT_FLOAT_EQ(s.StartGroundTrailOffset, 0.1f);
    EXPECT_FALSE(s.LogGroundStates);
}

TEST(SnowboardSettingsTest, BadFieldIsNamed)
{
    try {
        SnowboardSettings::Parse(R"({"GroundTrailPrefab": "t", "GroundTrailWidth": 1, "StartGroundTrailOffset": 0.1,
            "LogGroundStates": 1})", "Snow.json");
        FAIL() << "no error";
    } catch (const Game::Model::JsonFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Snow.json: LogGroundStates: expected true or false");
    }
}
