#pragma once
// MainThreadQueue — hands work from any thread to the main thread. Post may be
// called from any thread; Drain runs on the main thread once per frame.
//
// One re-entrant lock guards the queue and is held for the whole drain, so
// an action that posts again (same thread, re-entering the lock) extends the
// same drain, and a post from another thread during a drain waits for it and
// runs in the next one. An action that throws ends the drain: the exception
// reaches the caller (the frame loop reports it) and the actions behind it
// stay queued for the next drain, so nothing posted is lost.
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
    /// post themselves; main thread. Returns how many ran. Rethrows what an
    /// action throws, leaving the rest queued.
    std::size_t Drain();
    /// Drops every queued action without running it (the host is going away).
    void Clear();
    /// Number of actions waiting; any thread.
    std::size_t Pending() const;

private:
    mutable std::recursive_mutex _lock;
    std::deque<std::function<void()>> _actions;
};

} // namespace Engine::Core
