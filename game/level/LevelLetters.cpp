#include "game/level/LevelLetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameCore.h"
#include "game/level/LetterObject.h"
#include "game/player/RideHooks.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Game::Level {
namespace {

constexpr std::array<const char*, 8> c_letters = {"G", "L", "A", "C", "E", "M", "U", "T"};
/// The scene of the career's first level, the tutorial (CareerConfig::c_tutorialScene).
constexpr std::string_view c_tutorialScene = "Education";

} // namespace

bool IsFirstCareerLevel(const std::string& sceneName)
{
    // The career configuration's loader refuses a first level other than the
    // tutorial, so its scene name answers this without reading the file (and
    // without the level module depending on the career screens above it).
    return sceneName == c_tutorialScene;
}

void InitLetters(Engine::Core::World& world, const std::string& sceneName)
{
    std::vector<std::string> held;
    if (Core::GameCore* core = Core::GameCore::Instance()) {
        held = core->Profile().Stats.Level(sceneName)->Letters;
    }
    ApplyLetters(world, held, IsFirstCareerLevel(sceneName));
}

void ApplyLetters(Engine::Core::World& world, const std::vector<std::string>& held, bool firstLevel)
{
    for (std::size_t i = 0; i < c_letters.size(); ++i) {
        if (std::find(held.begin(), held.end(), c_letters[i]) != held.end() && Player::RideServices::ShowLetter) {
            Player::RideServices::ShowLetter(static_cast<int>(i));
        }
    }
    for (LetterObject* letter : world.FindObjectsOfType<LetterObject>(true)) {
        const bool collected = std::find(held.begin(), held.end(), letter->Letter) != held.end();
        letter->GetGameObject().SetActive(!collected && !firstLevel);
    }
}

} // namespace Game::Level
