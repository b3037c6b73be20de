// The game executable: parses the command line and runs the game.
#include "apps/glacemut/GameApp.h"
#include "apps/glacemut/Options.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    Game::App::MillisecondsSinceStart(); // starts the clock
    const std::vector<std::string> arguments(argv, argv + argc);
    const Game::App::ParseResult parsed = Game::App::ParseOptions(arguments);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s\n", parsed.Error.c_str());
        return Game::App::c_exitBadOptions;
    }
    if (parsed.Options.Help) {
        std::fputs(Game::App::HelpText().c_str(), stdout);
        return Game::App::c_exitOk;
    }
    return Game::App::RunGame(parsed.Options);
}
