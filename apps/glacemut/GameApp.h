#pragma once
// RunGame — the game's outer shell (GameRunner.h lists its pieces): starts the platform (window or headless),
// the storage folder, the log file and stored settings, registers the data
// types, loads the scene and runs the frame loop until a stop condition or a
// quit request, then shuts everything down in order.
//
// Failures that stop the game are reported as one line on stderr, starting
// with "glacemut: ", and give a non-zero exit code.
#include "apps/glacemut/Options.h"

namespace Game::App {

constexpr int c_exitOk = 0;
/// Startup failed: no display, a missing or broken scene, data that cannot be loaded.
constexpr int c_exitFailure = 1;
/// The command line is wrong.
constexpr int c_exitBadOptions = 2;

/// Milliseconds since main() began (its first call), for the start-up log lines.
double MillisecondsSinceStart();

/// Runs the game with parsed options; returns the process exit code.
int RunGame(const GameOptions& options);

} // namespace Game::App
