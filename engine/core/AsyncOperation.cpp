/*
 * Publishes a result across threads: the mutex guards the failure fields, while _done is stored
 * last with release order.
 */
#include "engine/core/AsyncOperation.h"

#include <algorithm>

namespace Engine::Core {

bool AsyncOperation::Failed() const
{
    std::lock_guard lock(_errorLock);
    return _failed;
}

std::string AsyncOperation::Error() const
{
    std::lock_guard lock(_errorLock);
    return _error;
}

void AsyncOperation::SetProgress(float progress)
{
    _progress.store(std::clamp(progress, 0.0f, 1.0f), std::memory_order_relaxed);
}

void AsyncOperation::Complete()
{
    _progress.store(1.0f, std::memory_order_relaxed);
    _done.store(true, std::memory_order_release);
}

void AsyncOperation::Fail(std::string message)
{
    {
        std::lock_guard lock(_errorLock);
        _failed = true;
        _error = std::move(message);
    }
    // Comes after the failure fields are written, so a reader that sees IsDone() true also finds
    // _failed and _error set.
    Complete();
}

} // namespace Engine::Core
