// rides: a table of one level's rides.
#include "Commands.h"
#include "Options.h"
#include "ProfileFile.h"
#include "ToolError.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace GlacemutTool {

namespace {

using Row = std::vector<std::string>;

// Stream formatting drops trailing zeros: 60.0f prints as "60" and 12.5f as "12.5", where
// std::to_string would give "60.000000".
std::string Number(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The cells must stay in the order of the header row in Rides. The index is zero-based, so the
// first ride is shown as 1.
Row RideRow(std::size_t index, const Game::Model::RideStat& ride)
{
    int succeeded = 0;
    int failed = 0;
    for (const Game::Model::TrickStat& trick : ride.Tricks) {
        // A trick whose result is neither Success nor Failed counts in neither column.
        succeeded += trick.Result == Game::Tricks::TrickResults::Success ? 1 : 0;
        failed += trick.Result == Game::Tricks::TrickResults::Failed ? 1 : 0;
    }
    return {std::to_string(index + 1),
            std::to_string(ride.Score()),
            std::to_string(succeeded),
            std::to_string(failed),
            std::to_string(ride.BestTrickScore()),
            ride.BestTrickTitle(),
            std::to_string(ride.CoinsCount()),
            Number(ride.TimeSec)};
}

void PrintTable(const std::vector<Row>& rows, std::ostream& out)
{
    // Needs at least one row, and no row longer than the first, which sets the number of columns.
    // Rides meets this by putting the header first.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += "  ";
            line += row[c];
            line.append(widths[c] - row[c].size(), ' ');
        }
        // Cuts the padding after the last cell. On a line of blanks only, npos + 1 wraps to 0 and
        // the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

} // namespace

int Rides(Args args, std::ostream& out, std::ostream& err)
{
    const Options options(args, {"--profile", "--level"});
    if (!options.Positional().empty())
        throw UsageError("unexpected argument '" + options.Positional().front() + "'");
    const std::string& file = options.Require("--profile");
    const std::string& scene = options.Require("--level");
    const Game::Model::PlayerModel profile = ReadProfileFile(file, err);

    std::vector<Row> rows = {{"#", "Score", "Success", "Failed", "Best", "Best trick", "Coins", "Time"}};
    const Game::Model::LevelStat* level = profile.Stats.FindLevel(scene);
    // A missing level is only a note: the loop below does not run, the header is printed alone and
    // the exit code is 0.
    if (level == nullptr)
        err << "note: the profile has no level '" << scene << "'\n";
    try {
        for (std::size_t i = 0; level != nullptr && i < level->Rides.size(); ++i)
            rows.push_back(RideRow(i, level->Rides[i]));
    } catch (const std::out_of_range& e) {
        // A stored trick value without a title.
        throw InputError(file, e.what());
    }
    // Printed only once all rows are built, so a ride that throws leaves no half table on `out`.
    PrintTable(rows, out);
    return c_exitOk;
}

} // namespace GlacemutTool
