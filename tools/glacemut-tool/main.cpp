// glacemut-tool: the content tool for level designers and testers. It reads
// and checks profiles and task sets with the game's own code, so what it says
// is what the game will do.
#include "Commands.h"
#include "ToolError.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace GlacemutTool {

// Returns a string literal, valid for the whole run and not to be freed. The list is separate from
// the dispatch in Run, so a new command has to be added in both.
const char* HelpText()
{
    return "usage: glacemut-tool COMMAND [ARGS]\n"
           "\n"
           "  profile new                      print the document of a brand-new profile\n"
           "  profile check FILE               read a profile and print the document the game would write\n"
           "  task eval --profile FILE --level SCENE --condition TEXT\n"
           "                                   evaluate a task condition over the level's rides: true or false\n"
           "  tasks check FILE...              check task-set files: IDs, XP and every condition\n"
           "  level check FILE...              check courses: layout, letters, names, reachability, task places\n"
           "  rides --profile FILE --level SCENE\n"
           "                                   print a table of the level's rides\n"
           "  --help                           show this text\n"
           "\n"
           "exit codes: 0 success; 2 bad usage or a bad input file; 3 a task condition raised an error\n";
}

namespace {

// Picks the command from the first one or two words and returns its exit code; words that match
// nothing end in a thrown usage error.
int Run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err)
{
    if (words.empty())
        throw UsageError("no command given");
    const std::string& command = words[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << HelpText();
        return c_exitOk;
    }
    // `words` is not empty here, so a lone command gives an empty span. The span only views
    // `words`, which main keeps alive during the call.
    const Args rest(words.data() + 1, words.size() - 1);
    // "rides" has no subcommand, so it must be handled before the check that demands one.
    if (command == "rides")
        return Rides(rest, out, err);
    // Tested before the subcommand check, so a mistyped command on its own is reported as unknown,
    // not as lacking a subcommand.
    if (command != "profile" && command != "task" && command != "tasks" && command != "level")
        throw UsageError("unknown command '" + command + "'");
    if (rest.empty())
        throw UsageError("'" + command + "' needs a subcommand");
    const std::string& sub = rest[0];
    const Args subArgs = rest.subspan(1);
    if (command == "profile" && sub == "new")
        return ProfileNew(subArgs, out, err);
    if (command == "profile" && sub == "check")
        return ProfileCheck(subArgs, out, err);
    if (command == "task" && sub == "eval")
        return TaskEval(subArgs, out, err);
    if (command == "tasks" && sub == "check")
        return TasksCheck(subArgs, out, err);
    if (command == "level" && sub == "check")
        return LevelCheck(subArgs, out, err);
    // Reached when both words are there but do not pair up, such as "task check".
    throw UsageError("unknown command '" + command + " " + sub + "'");
}

} // namespace

} // namespace GlacemutTool

int main(int argc, char** argv)
{
    using namespace GlacemutTool;
    // Leaves out argv[0], the program's name.
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        // ToolError derives from std::runtime_error, so its handler has to come before the general
        // one, which would turn exit code 3 into 2.
        return Run(words, std::cout, std::cerr);
    } catch (const ToolError& e) {
        // Pushes out results already written before the error line appears.
        std::cout.flush();
        std::cerr << "error: " << e.what() << '\n';
        return e.ExitCode();
    } catch (const std::exception& e) {
        // Whatever else a bad file provokes is still a bad input, never a crash.
        std::cout.flush();
        std::cerr << "error: " << e.what() << '\n';
        return c_exitBadInput;
    }
}
