#include "ProfileFile.h"

#include "ToolError.h"

#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace GlacemutTool {

namespace {

std::string ReadBytes(const std::string& file)
{
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw InputError(file, "is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw InputError(file, std::string("cannot open: ") + std::strerror(errno));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        throw InputError(file, "cannot read");
    return bytes.str();
}

} // namespace

Game::Model::PlayerModel ReadProfileFile(const std::string& file, std::ostream& err)
{
    const std::string bytes = ReadBytes(file);
    try {
        std::optional<Game::Model::PlayerModel> profile =
            Game::Model::ProfileSerializer::Read(bytes, Game::Model::MachineZone());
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
