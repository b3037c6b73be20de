#pragma once
// AsyncOperation — work that finishes in a later frame (a scene load, an
// asynchronous instantiate, an HTTP request). Routines wait on it with
// `co_yield WaitAsync{op}` and the engine polls IsDone() once per frame.
//
// IsDone, Progress and Failed may be read from any thread; the completing side
// may run on a worker thread. Error() is read after IsDone() is true.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace Engine::Core {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    // --- Reading ----------------------------------------------------------
    /// True once the work has finished, successfully or not.
    bool IsDone() const { return _done.load(std::memory_order_acquire); }
    /// 0..1; 1 once done.
    float Progress() const { return _progress.load(std::memory_order_relaxed); }
    /// True when the work finished with an error.
    bool Failed() const;
    /// The error message; empty on success.
    std::string Error() const;

    // --- Completing (the side that does the work) ---------------------------
    /// Reports partial progress (clamped to 0..1).
    void SetProgress(float progress);
    /// Marks the work finished successfully.
    void Complete();
    /// Marks the work finished with an error message.
    void Fail(std::string message);

private:
    std::atomic<bool> _done{false};
    std::atomic<float> _progress{0.0f};
    mutable std::mutex _errorLock;
    std::string _error;
    bool _failed = false;
};

} // namespace Engine::Core
