// profile new, profile check.
#include "Commands.h"
#include "Options.h"
#include "ProfileFile.h"
#include "ToolError.h"

#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"

#include <ostream>
#include <stdexcept>

namespace GlacemutTool {

int ProfileNew(Args args, std::ostream& out, std::ostream&)
{
    const Options options(args, {});
    if (!options.Positional().empty())
        throw UsageError("profile new takes no arguments");
    // The reminder id stays 0: only the device's notification service hands one out.
    out << Game::Model::ProfileSerializer::Write(Game::Model::NewProfile()) << '\n';
    return c_exitOk;
}

int ProfileCheck(Args args, std::ostream& out, std::ostream& err)
{
    const Options options(args, {});
    if (options.Positional().size() != 1)
        throw UsageError("profile check takes one FILE");
    const std::string& file = options.Positional().front();
    const Game::Model::PlayerModel profile = ReadProfileFile(file, err);
    try {
        out << Game::Model::ProfileSerializer::Write(profile) << '\n';
    } catch (const std::out_of_range& e) {
        // A stored trick value without a title: the game could not save this profile either.
        throw InputError(file, std::string("cannot be written again: ") + e.what());
    }
    return c_exitOk;
}

} // namespace GlacemutTool
