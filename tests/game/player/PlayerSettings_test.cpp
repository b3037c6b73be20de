/*
 * Checks how PlayerSettings moves and limits the speed, scales its values by the player's skills,
 * and loads from JSON. The speed tests use default-built settings tied to a skills record held by
 * the fixture, so their numbers do not depend on the shipped file. The other groups load that
 * file, and the error tests change its text in memory, one fault at a time, and read the
 * exception's message.
 */
#include "game/model/JsonRead.h"
#include "game/player/PlayerSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using Game::Model::PlayerSkills;
using Game::Player::PlayerSettings;

namespace {

// Most of these numbers act as percentages added to a base, so 50 means a factor of 1.5. Balance
// is used as a plain number.
PlayerSkills Skills(int acceleration, int jump, int air, int balance)
{
    PlayerSkills s;
    s.SetAccelerationBooster(acceleration);
    s.SetJumpBooster(jump);
    s.SetAirBooster(air);
    s.SetBalance(balance);
    return s;
}

// A fresh asset has _constantSpeed 5, _constantAcceleration 2, _brakeSpeed 2,
// _minSpeed 1 and _maxSpeed 3; dt 0.1 makes _constantSpeed x dt = 0.5 and dt
// 0.25 makes _brakeSpeed x dt = 0.5.
class SpeedModelTest : public testing::Test {
protected:
    // The settings keep referring to this record and do not copy it, so skills must outlive them.
    // Declaring it first makes it the last to be destroyed.
    SpeedModelTest() { settings.CurrentSkills(skills); }

    // Acceleration 50 lifts the top speed from 3 to 4. The tests below also show 0 giving 3 and
    // 100 giving 5.
    PlayerSkills skills = Skills(50, 10, 10, 10);
    PlayerSettings settings;
};

TEST_F(SpeedModelTest, SetSpeedClampsToMinAndBoostedMax)
{
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {-5.0f, 1.0f}, {100.0f, 4.0f}, {2.5f, 2.5f}};
    for (const auto& [speed, expected] : cases) {
        settings.SetSpeed(speed);
        EXPECT_FLOAT_EQ(settings.CurrentSpeed(), expected) << speed;
    }
}

TEST_F(SpeedModelTest, AccelerationRisesToBoostedTopAndDropsAtOnceWithoutIt)
{
    EXPECT_FLOAT_EQ(settings.MaxSpeed(), 4.0f);
    settings.SetSpeed(3.9f);
    // 3.9 + 0.5 would be 4.4, which is cut to the boosted top of 4. On the next call, without
    // acceleration, the limit is the base top of 3 and the excess goes in one step.
    settings.AddSpeed(true, false, 0.1f);
    EXPECT_FLOAT_EQ(settings.CurrentSpeed(), 4.0f);
    settings.AddSpeed(false, false, 0.1f);
    EXPECT_FLOAT_EQ(settings.CurrentSpeed(), 3.0f);
}

TEST_F(SpeedModelTest, SlowDownNeverGoesBelowMinSpeed)
{
    settings.SetSpeed(1.2f);
    // 1.2 - 0.5 would be 0.7, so the result is held at _minSpeed.
    settings.AddSpeed(false, true, 0.1f);
    EXPECT_FLOAT_EQ(settings.CurrentSpeed(), 1.0f);
}

TEST_F(SpeedModelTest, BrakingCanStopAndIsCappedAtTheBaseTop)
{
    // Only braking goes below _minSpeed.
    settings.SetSpeed(1.0f);
    settings.UpdateBrakeSpeed(0.45f); // 1 - 0.9
    EXPECT_NEAR(settings.CurrentSpeed(), 0.1f, 1e-6f);
    // 0.1 - 0.5 is negative. Braking has its floor at 0, not at _minSpeed, which is what lets the
    // player stop.
    settings.UpdateBrakeSpeed(0.25f);
    EXPECT_FLOAT_EQ(settings.CurrentSpeed(), 0.0f);
    EXPECT_TRUE(settings.IsStopMoving());

    settings.SetSpeed(4.0f);
    settings.UpdateBrakeSpeed(0.25f); // 3.5 before the clamp
    EXPECT_FLOAT_EQ(settings.CurrentSpeed(), 3.0f);
}

TEST_F(SpeedModelTest, SpeedDiffIsAFractionOfTheBoostedTop)
{
    settings.SetSpeed(2.0f);
    // 2 out of the boosted top of 4. Against the base top of 3 it would be about 0.67.
    EXPECT_FLOAT_EQ(settings.SpeedDiff(), 0.5f);
}

TEST_F(SpeedModelTest, DisableForgetsTheSpeed)
{
    settings.SetSpeed(3.0f);
    settings.OnDisable();
    // Zero lies below _minSpeed, so OnDisable cannot go through SetSpeed, which would raise it to
    // 1.
    EXPECT_FLOAT_EQ(settings.CurrentSpeed(), 0.0f);
}

TEST_F(SpeedModelTest, SkillsAreSharedNotCopied)
{
    skills.SetAccelerationBooster(100);
    EXPECT_FLOAT_EQ(settings.MaxSpeed(), 5.0f);
    // A copy keeps pointing at the shared profile record...
    const PlayerSettings copy = settings;
    skills.SetAccelerationBooster(0);
    EXPECT_FLOAT_EQ(copy.MaxSpeed(), 3.0f);
}

TEST(PlayerSettingsCopyTest, ACopyOfAuthoredSkillsUsesItsOwnRecord)
{
    auto original = std::make_unique<PlayerSettings>();
    original->AuthoredSkills().SetAccelerationBooster(50);
    const PlayerSettings copy = *original;
    // Destroying the original first shows that the copy does not still point at the skills inside
    // it. Skills set through CurrentSkills stay shared between copies, while authored ones belong
    // to each object.
    original.reset();
    EXPECT_FLOAT_EQ(copy.MaxSpeed(), 4.0f);
}

TEST(SkillScalingTest, ScalesByPercent)
{
    PlayerSkills skills = Skills(10, 50, 100, 30);
    const PlayerSettings loaded = PlayerSettings::Load(GLACEMUT_ASSETS_DIR "/data/PlayerSettings.json");
    PlayerSettings settings = loaded;
    settings.CurrentSkills(skills);
    EXPECT_FLOAT_EQ(settings.JumpForce(), 12.0f * 1.5f);
    EXPECT_FLOAT_EQ(settings.AirSpinSpeed(), 360.0f * 2.0f);
    EXPECT_FLOAT_EQ(settings.AirFlipSpeed(), 360.0f * 2.0f);
    EXPECT_FLOAT_EQ(settings.AirTrickCompleteSpeed(), 540.0f * 2.0f);
    // The raw skill number, not a percentage.
    EXPECT_FLOAT_EQ(settings.GetDelayBeforeStartBalance(), 1.0f * 30.0f);
    // 10 is under the shipped _maxSpeed of 12, so SetSpeed stores it unclamped.
    settings.SetSpeed(10.0f);
    EXPECT_FLOAT_EQ(settings.RailsSpeed(), 11.0f);
}

TEST(AutoBalanceTest, ClampsTheMultiplier)
{
    PlayerSettings settings = PlayerSettings::Load(GLACEMUT_ASSETS_DIR "/data/PlayerSettings.json");
    // The multiplier is held between 0.5 and 1 and then scales 0.6: 0.2 counts as 0.5 and gives
    // 0.3, 3 counts as 1 and gives 0.6, and 0.75 passes unchanged.
    EXPECT_FLOAT_EQ(settings.GetAutoRandomBalance(0.2f), 0.5f * 0.6f);
    EXPECT_FLOAT_EQ(settings.GetAutoRandomBalance(3.0f), 0.6f);
    EXPECT_FLOAT_EQ(settings.GetAutoRandomBalance(0.75f), 0.75f * 0.6f);
}

std::string ShippedText()
{
    std::ifstream in(GLACEMUT_ASSETS_DIR "/data/PlayerSettings.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the message of the expected exception type. Any other exception escapes and fails the
// test, and text that parses gives a string that none of the searches match.
std::string LoadError(const std::string& text)
{
    try {
        PlayerSettings::Parse(text, "PlayerSettings.json");
    } catch (const Game::Model::JsonFileError& e) {
        return e.what();
    }
    return "(no error)";
}

// Changes the first match only, so a key that occurs several times is picked out by including its
// value, as in "_min": 235.0. If the text is not found, the check names it and the replace call
// then throws.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Replaces the value of a top-level member whatever the shipped file tunes it to.
std::string ReplaceField(std::string text, const std::string& key, const std::string& value)
{
    const auto at = text.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key;
    const auto start = text.find(':', at) + 1;
    // The old value ends at the next comma or closing brace, so this suits plain numbers but not
    // arrays or objects.
    const auto end = text.find_first_of(",}", start);
    return text.replace(start, end - start, " " + value);
}

TEST(StopThresholdTest, ExactlyOneHundredthStillMoves)
{
    // _minSpeed 0 lets SetSpeed place the speed exactly on the threshold.
    PlayerSettings s =
        PlayerSettings::Parse(Replace(ShippedText(), "\"_minSpeed\": 1.0", "\"_minSpeed\": 0.0"), "p.json");
    s.SetSpeed(0.01f);
    EXPECT_FALSE(s.IsStopMoving());
    s.SetSpeed(0.0099f);
    EXPECT_TRUE(s.IsStopMoving());
}

TEST(PlayerSettingsLoadTest, ShippedFileLoads)
{
    const PlayerSettings s = PlayerSettings::Load(GLACEMUT_ASSETS_DIR "/data/PlayerSettings.json");
    EXPECT_FLOAT_EQ(s.MinSpeed(), 1.0f);
    EXPECT_EQ(s.Skills().AccelerationBooster(), 10);
    EXPECT_TRUE(s.SpinFailRangesDegrees.IsAnyInRange(90.0f));
    // 180 falls outside every fail range, while 90 lies inside one.
    EXPECT_FALSE(s.SpinFailRangesDegrees.IsAnyInRange(180.0f));
    EXPECT_TRUE(s.FlipFallRangeDegrees.IsInRange(0.0f));
}

TEST(PlayerSettingsLoadTest, ErrorsNameTheFileAndField)
{
    const std::string text = ShippedText();
    EXPECT_NE(LoadError(ReplaceField(text, "_brakeSpeed", "0.0"))
                  .find("PlayerSettings.json: _brakeSpeed: expected a number from"),
              std::string::npos);
    // Keys are case-sensitive, so a lower-case f is enough to make the load fail.
    EXPECT_NE(LoadError(Replace(text, "\"jumpForce\"", "\"jumpforce\"")).find("PlayerSettings.json"),
              std::string::npos);
    EXPECT_NE(LoadError(Replace(text, "\"JumpBooster\": 10", "\"JumpBooster\": 0")).find("currentSkills.JumpBooster"),
              std::string::npos);
    EXPECT_NE(LoadError(Replace(text, "\"_maxSpeed\": 12.0", "\"_maxSpeed\": 0.5"))
                  .find("_maxSpeed: expected a number not below _minSpeed"),
              std::string::npos);
    // Raising _min above _max is reported on _max. The path uses the key as spelt in the JSON,
    // which differs from the member FlipFallRangeDegrees.
    EXPECT_NE(LoadError(Replace(text, "\"_min\": -60.0", "\"_min\": 70.0")).find("FlipFallRangeDegress._max"),
              std::string::npos);
    // The index counts from 0, so [1] is the second range, the one starting at 235.
    EXPECT_NE(
        LoadError(Replace(text, "\"_min\": 235.0", "\"_min\": \"x\"")).find("SpinFailRangesDegrees._ranges[1]._min"),
        std::string::npos);
    // Valid JSON whose root is an array, not an object, must still be refused with the file's
    // name.
    EXPECT_NE(LoadError("[1]").find("PlayerSettings.json"), std::string::npos);
}

} // namespace
