#pragma once
// Game::Boot::LevelNames — the levels a player (or the command line's
// --level) can ride: every course under assets/levels and every level of the
// career configuration, by scene name, sorted and without repeats.
//
// Main thread (reads the assets folder).
#include <string>
#include <vector>

namespace Game::Boot {

/// The levels under the assets folder `assets`; a career configuration that
/// cannot be read adds nothing (its own loaders report it when the game needs it).
std::vector<std::string> LevelNames(const std::string& assets);

/// "A, B and C" for one line of text.
std::string JoinNames(const std::vector<std::string>& names);

} // namespace Game::Boot
