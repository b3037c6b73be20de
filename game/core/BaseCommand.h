#pragma once
// Game::Core::BaseCommand — one action the developer console can run through
// the CommandsInvoker.
//
// Main thread only.
#include <string>

namespace Game::Core {

class BaseCommand {
public:
    virtual ~BaseCommand() = default;
    /// Runs the command.
    virtual void Execute() = 0;
    /// The concrete command's class name, as the invoker logs it.
    virtual std::string ToString() const;
};

} // namespace Game::Core
