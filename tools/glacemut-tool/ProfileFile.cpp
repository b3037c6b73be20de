/*
 * Turns a file's bytes into a PlayerModel: ReadBytes fetches them whole, ReadProfileFile parses
 * them, and a failure of either step becomes an InputError naming the file.
 */
#include "ProfileFile.h"

#include "ToolError.h"

#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"

#include "engine/files/RegularFile.h"

#include <ostream>

namespace GlacemutTool {

namespace {

std::string ReadBytes(const std::string& file)
{
    std::string problem;
    // An empty optional means failure, with the reason left in `problem`.
    std::optional<std::string> bytes = Engine::Files::ReadWhole(file, Engine::Files::c_profileLimit, problem);
    if (!bytes)
        throw InputError(file, problem);
    return std::move(*bytes);
}

} // namespace

Game::Model::PlayerModel ReadProfileFile(const std::string& file, std::ostream& err)
{
    const std::string bytes = ReadBytes(file);
    try {
        std::optional<Game::Model::PlayerModel> profile =
            Game::Model::ProfileSerializer::Read(bytes, Game::Model::MachineZone());
        // No profile is not an error here, so the calling command carries on with a fresh one.
        if (!profile) {
            err << "note: " << file << " holds no profile; the game starts a new one\n";
            return Game::Model::NewProfile();
        }
        return std::move(*profile);
    } catch (const Game::Model::ProfileReadError& e) {
        throw InputError(file, e.what());
    }
}

} // namespace GlacemutTool
