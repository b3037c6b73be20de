#pragma once
// Command-line options of one glacemut-tool command: "--name value" pairs and
// plain arguments, checked against what the command accepts.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GlacemutTool {

class Options {
public:
    /// Splits args into the named options the command accepts and plain arguments.
    Options(std::span<const std::string> args, std::initializer_list<std::string_view> accepted);

    /// The value of a required option; a usage error when absent.
    const std::string& Require(std::string_view name) const;
    /// Arguments that are not options, in order.
    const std::vector<std::string>& Positional() const { return _positional; }

private:
    std::map<std::string, std::string, std::less<>> _values;
    std::vector<std::string> _positional;
};

} // namespace GlacemutTool
