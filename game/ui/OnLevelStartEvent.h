#pragma once
// Game::UI::OnLevelStartEvent — the callback list the career and result
// screens raise when the player starts a level; each callback gets the
// level's scene name.
//
// Main thread only.
#include "game/core/HandlerList.h"

#include <string>

namespace Game::UI {

using OnLevelStartEvent = Core::HandlerList<std::string>;

} // namespace Game::UI
