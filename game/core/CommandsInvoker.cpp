#include "game/core/CommandsInvoker.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace Game::Core {

void CommandsInvoker::Execute(BaseCommand* cmd)
{
    if (cmd == nullptr) {
        throw std::invalid_argument("Execute Command is null!");
    }
    cmd->Execute();
    Engine::Core::Log::Info("(CommandsInvoker) Command: " + cmd->ToString() + " Executed.");
}

void CommandsInvoker::AddCommand(std::shared_ptr<BaseCommand> cmd) { _commandsList.push_back(std::move(cmd)); }

void CommandsInvoker::BatchExecute()
{
    if (_commandsList.empty()) {
        return;
    }
    // Held by value: a command may queue further commands while it runs;
    // those wait for the next batch instead of being dropped.
    const auto batch = _commandsList;
    for (const auto& cmd : batch) {
        Execute(cmd.get());
    }
    _commandsList.erase(_commandsList.begin(), _commandsList.begin() + static_cast<std::ptrdiff_t>(batch.size()));
}

} // namespace Game::Core
