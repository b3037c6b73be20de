/*
 * Gives the trick component tests player settings with chosen values swapped, and a rider whose
 * stick and falls the test controls directly.
 */
#include "ScriptedRider.h"

#include "engine/core/data/FileSystem.h"

#include <gtest/gtest.h>

namespace TrickComponentsTest {

Game::Player::PlayerSettings TestSettings(const std::vector<std::pair<std::string, std::string>>& replace)
{
    const std::string file = std::string(GLACEMUT_ASSETS_DIR) + "/data/PlayerSettings.json";
    std::string text = Engine::Core::FileSystem::ReadText(file).value_or("");
    for (const auto& [key, value] : replace) {
        const std::string quoted = "\"" + key + "\":";
        const std::size_t at = text.find(quoted);
        // An unknown key fails the test but does not stop it; the key is then skipped and the rest
        // are still replaced.
        EXPECT_NE(at, std::string::npos) << key;
        if (at == std::string::npos) {
            continue;
        }
        const std::size_t begin = at + quoted.size();
        // The old value ends at the next comma, line end or brace, so this suits single values,
        // not lists.
        const std::size_t end = text.find_first_of(",\n}", begin);
        text.replace(begin, end - begin, " " + value);
    }
    return Game::Player::PlayerSettings::Parse(text, file);
}

ScriptedRider::ScriptedRider(Game::Player::PlayerSettings settings, Scoring::ScoreManager* score)
    : _settings(std::move(settings)), _tricks(score, false, true)
{
}

StickAxis ScriptedRider::Axis() const
{
    // The comparisons are strict, so a stick exactly at half of SmoothValue still counts as None.
    const float deadZone = SmoothValue * 0.5f;
    StickAxis axis = StickAxis::None;
    if (Stick.x > deadZone) {
        axis = StickAxis::Right;
    } else if (Stick.x < -deadZone) {
        axis = StickAxis::Left;
    }
    // Checked last, so the vertical wins on a diagonal: right and up together give Up.
    if (Stick.y > deadZone) {
        axis = StickAxis::Up;
    } else if (Stick.y < -deadZone) {
        axis = StickAxis::Down;
    }
    return axis;
}

void ScriptedRider::Falldown()
{
    ++Falldowns;
    // The fall is counted even when no air component is attached.
    if (Air != nullptr) {
        Air->Reset(true);
    }
}

} // namespace TrickComponentsTest
