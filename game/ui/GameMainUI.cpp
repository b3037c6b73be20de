#include "game/ui/GameMainUI.h"

#include "engine/core/TypeRegistry.h"

namespace Game::UI {

void GameMainUI::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<GameMainUI>("GameMainUI");
    AddFields(builder);
    builder.Field("header", &GameMainUI::_header);
}

} // namespace Game::UI
