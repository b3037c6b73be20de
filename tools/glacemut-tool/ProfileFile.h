#pragma once
// Reading a profile file the way the game reads it, for the tool's commands.
#include "game/model/PlayerModel.h"

#include <iosfwd>
#include <string>

namespace GlacemutTool {

/// The profile in `file`. An empty document or JSON null gives a new profile,
/// as in the game, with a note on `err`. Throws ToolError (exit 2) naming the
/// file and the reason.
Game::Model::PlayerModel ReadProfileFile(const std::string& file, std::ostream& err);

} // namespace GlacemutTool
