#pragma once
// The commands of glacemut-tool. Each takes the arguments after its name,
// writes its result to `out` and notes to `err`, and returns the exit code;
// a failure that ends the command is thrown as ToolError.
#include <iosfwd>
#include <span>
#include <string>

namespace GlacemutTool {

using Args = std::span<const std::string>;

/// profile new: the document of a brand-new profile.
int ProfileNew(Args args, std::ostream& out, std::ostream& err);
/// profile check FILE: the document the game would write for FILE.
int ProfileCheck(Args args, std::ostream& out, std::ostream& err);
/// task eval --profile FILE --level SCENE --condition TEXT: true or false.
int TaskEval(Args args, std::ostream& out, std::ostream& err);
/// tasks check FILE...: every problem of the task sets, one line each.
int TasksCheck(Args args, std::ostream& out, std::ostream& err);
/// rides --profile FILE --level SCENE: a table of the level's rides.
int Rides(Args args, std::ostream& out, std::ostream& err);

/// level check FILE...: every problem of the courses, one line each.
int LevelCheck(Args args, std::ostream& out, std::ostream& err);

/// The text of --help.
const char* HelpText();

} // namespace GlacemutTool
