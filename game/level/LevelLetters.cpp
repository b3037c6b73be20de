#include "game/level/LevelLetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/career/CareerConfig.h"
#include "game/core/GameCore.h"
#include "game/level/LetterObject.h"
#include "game/player/RideHooks.h"

#include <algorithm>
#include <array>

namespace Game::Level {
namespace {

constexpr std::array<const char*, 8> c_letters = {"G", "L", "A", "C", "E", "M", "U", "T"};

} // namespace

bool IsFirstCareerLevel(const std::string& sceneName)
{
    const std::string file = Engine::Core::Resources::FileOf("data/CareerConfig", ".json");
    const std::optional<std::string> text = Engine::Core::Resources::ReadFile(file);
    if (!text) {
        return false;
    }
    try {
        const Career::CareerConfig config =
            Career::CareerConfig::Parse(*text, Engine::Core::Resources::DisplayName(file));
        return !config.Levels.empty() && config.Levels.front().SceneName == sceneName;
    } catch (const std::exception& error) {
        Engine::Core::Log::Error("(level) " + std::string(error.what()));
        return false;
    }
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
