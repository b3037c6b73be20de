#include "game/boot/GameTypes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/career/CareerTypes.h"
#include "game/core/CoreTypes.h"
#include "game/level/Course.h"
#include "game/level/CourseSceneSource.h"
#include "game/level/LevelTypes.h"
#include "game/player/AnimationBehaviours.h"
#include "game/player/PlayerModelTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/player/RideHooks.h"
#include "game/services/SoundManager.h"
#include "game/tricks/components/TrickTypes.h"
#include "game/ui/GameMainUI.h"
#include "game/ui/GameUiTypes.h"

namespace Game::Boot {

void RegisterGameTypes(Engine::Core::TypeRegistry& types)
{
    // One call per game subsystem with components or data assets that data
    // files name.
    Core::RegisterCoreTypes(types);
    UI::RegisterGameUiTypes(types);
    Career::RegisterCareerTypes(types);
    Player::RegisterPlayerTypes(types);
    Level::RegisterLevelTypes(types);
    Level::RegisterCourseTypes(types);
    Player::RegisterRiderModelTypes(types);
    Services::SoundManager::Register(types);
    // The wing-flap state's sound goes to the sound manager, when there is one.
    Player::WingsFlyStateBehavior::SetWingsFlyPlay([](bool play) {
        if (Services::SoundManager* sound = Services::SoundManager::Instance())
            sound->WingsFlyPlay(play);
    });
    Tricks::Components::RegisterTrickTypes(types);
    // A letter picked up (or held from an earlier ride) lights up on the ride's header.
    Player::RideServices::ShowLetter = [](int index) { UI::GameMainUI::ShowLetterOnHud(index); };
}

void AddGameSceneSources(Engine::Core::SceneManager& scenes)
{
    scenes.AddSource(std::make_shared<Level::CourseSceneSource>());
}

} // namespace Game::Boot
