/*
 * Recognises tournament levels by the prefix of their type's member name, so any LevelTypes member
 * named that way counts.
 */
#include "game/career/CareerLevel.h"

namespace Game::Career {

bool CareerLevel::IsTournament() const { return Tricks::EnumName(Type).starts_with("Tournament"); }

} // namespace Game::Career
