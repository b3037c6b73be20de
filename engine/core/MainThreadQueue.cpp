#include "engine/core/MainThreadQueue.h"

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
        if (action) {
            action();
        }
    }
    return ran;
}

void MainThreadQueue::Clear()
{
    std::lock_guard lock(_lock);
    _actions.clear();
}

std::size_t MainThreadQueue::Pending() const
{
    std::lock_guard lock(_lock);
    return _actions.size();
}

} // namespace Engine::Core
