/*
 * Splits a command's arguments in one pass into named values and plain arguments, throwing a usage
 * error at the first unknown, valueless or repeated option. Require then looks values up by name.
 */
#include "Options.h"

#include "ToolError.h"

#include <algorithm>

namespace GlacemutTool {

Options::Options(std::span<const std::string> args, std::initializer_list<std::string_view> accepted)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--")) {
            _positional.push_back(arg);
            continue;
        }
        if (std::find(accepted.begin(), accepted.end(), arg) == accepted.end())
            throw UsageError("unknown option '" + arg + "'");
        if (i + 1 >= args.size())
            throw UsageError("option '" + arg + "' needs a value");
        // emplace keeps the existing entry and reports false for a repeated name.
        if (!_values.emplace(arg, args[i + 1]).second)
            throw UsageError("option '" + arg + "' given twice");
        // Steps over the value just stored, which may itself begin with "--".
        ++i;
    }
}

const std::string& Options::Require(std::string_view name) const
{
    const auto found = _values.find(name);
    if (found == _values.end())
        throw UsageError("missing option '" + std::string(name) + "'");
    return found->second;
}

} // namespace GlacemutTool
