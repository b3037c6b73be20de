#include "game/ui/HeaderUI.h"

#include "engine/core/TypeRegistry.h"

namespace Game::UI {

void HeaderUI::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<HeaderUI>("HeaderUI");
    AddFields(builder);
}

void HeaderUI::SetState(HeaderUIStates state)
{
    _state = state;
    if (state == HeaderUIStates::GameMainScreen)
        TimerSeconds = 0;
}

} // namespace Game::UI
