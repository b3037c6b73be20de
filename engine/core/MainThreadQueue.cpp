#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Engine::Core {

void MainThreadQueue::Post(std::function<void()> action)
{
    std::lock_guard lock(_lock);
    _actions.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain()
{
    std::lock_guard lock(_lock);
    std::size_t ran = 0;
    while (!_actions.empty()) {
        // Pop before running: an action that posts (re-entering the lock) appends behind it.
        std::function<void()> action = std::move(_actions.front());
        _actions.pop_front();
        ++ran;
        try {
            if (action) {
                action();
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("(core) main-thread action threw: ") + e.what());
        } catch (...) {
            Log::Error("(core) main-thread action threw a non-standard exception");
        }
    }
    return ran;
}

std::size_t MainThreadQueue::Pending() const
{
    std::lock_guard lock(_lock);
    return _actions.size();
}

} // namespace Engine::Core
