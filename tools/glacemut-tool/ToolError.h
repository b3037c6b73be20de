#pragma once
// How glacemut-tool commands end when they cannot do their job. main() turns
// each into one "error: " line on stderr and its exit code.
#include <stdexcept>
#include <string>

namespace GlacemutTool {

/// Exit codes: 0 success, 2 bad usage or bad input file, 3 a task condition raised.
inline constexpr int c_exitOk = 0;
inline constexpr int c_exitBadInput = 2;
inline constexpr int c_exitConditionError = 3;

/// A failure with the exit code it maps to; what() is the text after "error: ".
class ToolError : public std::runtime_error {
public:
    ToolError(int exitCode, const std::string& message) : std::runtime_error(message), _exitCode(exitCode) {}
    int ExitCode() const { return _exitCode; }

private:
    int _exitCode;
};

/// Bad usage: unknown command, missing or repeated option.
inline ToolError UsageError(const std::string& message)
{
    return ToolError(c_exitBadInput, message + " (see glacemut-tool --help)");
}

/// A bad input file: "FILE: reason".
inline ToolError InputError(const std::string& file, const std::string& reason)
{
    return ToolError(c_exitBadInput, file + ": " + reason);
}

} // namespace GlacemutTool
