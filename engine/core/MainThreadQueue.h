#pragma once
// MainThreadQueue — hands work from any thread to the main thread. Post may be
// called from any thread; Drain runs on the main thread once per frame.
//
// One re-entrant lock guards the queue and is held for the whole drain, so
// an action that posts again (same thread, re-entering the lock) extends the
// same drain, and a post from another thread during a drain waits for it and
// runs in the next one. An action that throws is logged and the drain goes on.
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Engine::Core {

class MainThreadQueue {
public:
    /// Queues an action; any thread.
    void Post(std::function<void()> action);
    /// Runs queued actions in order until none is left, including those they
    /// post themselves; main thread. Returns how many ran.
    std::size_t Drain();
    /// Number of actions waiting; any thread.
    std::size_t Pending() const;

private:
    mutable std::recursive_mutex _lock;
    std::deque<std::function<void()>> _actions;
};

} // namespace Engine::Core
