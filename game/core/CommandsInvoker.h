#pragma once
// Game::Core::CommandsInvoker — runs commands one by one or as a batch, and
// logs each one it ran.
//
// Used by the developer console. A command that throws stops a batch: the
// exception reaches the caller, the later commands do not run and the batch
// stays queued. Main thread only.
#include "game/core/BaseCommand.h"

#include <memory>
#include <vector>

namespace Game::Core {

class CommandsInvoker {
public:
    /// Runs the command and logs it; throws std::invalid_argument for null.
    void Execute(BaseCommand* cmd);
    /// Queues a command for the next BatchExecute.
    void AddCommand(std::shared_ptr<BaseCommand> cmd);
    /// Runs the queued commands in order, then empties the queue.
    void BatchExecute();
    /// Number of queued commands.
    std::size_t Count() const { return _commandsList.size(); }

private:
    std::vector<std::shared_ptr<BaseCommand>> _commandsList;
};

} // namespace Game::Core
