#pragma once
// Event identifiers of the rider on the event bus (Game::Core::EventsManager).
//   PoseChanged  payload PoseState  the stance changed (the ride HUD shows it)
//   FinishLevel  no payload         the rider stopped after the finish and 2 s
//                                   passed; repeated every physics step until
//                                   the level state reacts
//   FinishEducation no payload      the tutorial's last task is done
namespace Game::Player {

enum class PlayerEvents { PoseChanged = 0, FinishLevel = 1, FinishEducation = 2 };

} // namespace Game::Player
