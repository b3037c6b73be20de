/*
 * Registers the career's component types in one call, ending with RegisterEducationTypes, which
 * adds the tutorial's step records along with the Education component.
 */
#include "game/career/CareerTypes.h"

#include "game/career/Career.h"
#include "game/career/CareerLevelTask.h"
#include "game/career/CareerMapLevel.h"
#include "game/career/Education.h"
#include "game/career/LevelResult.h"

namespace Game::Career {

void RegisterCareerTypes(Engine::Core::TypeRegistry& types)
{
    Career::Register(types);
    CareerMapLevel::Register(types);
    CareerLevelTask::Register(types);
    LevelResult::Register(types);
    RegisterEducationTypes(types);
}

} // namespace Game::Career
