/*
 * Makes the riding components and the rail type names known to the type registry in one call, so
 * that scene and template files can refer to them.
 */
#include "game/player/PlayerTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/player/BalancerUI.h"
#include "game/player/GroundDetector.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSpawner.h"
#include "game/player/Rails.h"
#include "game/player/RideButton.h"
#include "game/player/RideInput.h"
#include "game/player/Snowboard.h"

namespace Game::Player {

void RegisterPlayerTypes(Engine::Core::TypeRegistry& types)
{
    using Tricks::RailType;
    // Listed before Rails registers its `type` field. A new RailType value needs a pair here
    // before it can be given by name.
    types.Enum<RailType>(
        "RailType",
        {{"Right", RailType::Right}, {"Left", RailType::Left}, {"Up", RailType::Up}, {"Forward", RailType::Forward}});
    PlayerController::Register(types);
    GroundDetector::Register(types);
    Snowboard::Register(types);
    JoystickUI::Register(types);
    RideInput::Register(types);
    RideButton::Register(types);
    BalancerUI::Register(types);
    PlayerSpawner::Register(types);
    Rails::Register(types);
}

} // namespace Game::Player
