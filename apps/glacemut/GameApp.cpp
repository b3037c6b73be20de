/*
 * Holds the runner for one run; options must outlive it.
 */
#include "apps/glacemut/GameApp.h"

#include "apps/glacemut/GameRunner.h"

namespace Game::App {

int RunGame(const GameOptions& options)
{
    GameRunner game(options);
    return game.Run();
}

} // namespace Game::App
