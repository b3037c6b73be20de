/*
 * Drives one coroutine through its handle, which a Routine owns alone and destroys with the frame.
 * Resume is the core step: it clears the old request, runs to the next co_yield and hands any
 * exception back, and MoveNext wraps it to rethrow.
 */
#include "engine/core/Routine.h"

#include <stdexcept>

namespace Engine::Core {

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle) {
        _handle.destroy();
    }
}

bool Routine::IsDone() const { return !_handle || _handle.done(); }

bool Routine::Resume(std::exception_ptr& error)
{
    error = nullptr;
    if (!_handle || _handle.done()) {
        return false;
    }
    // Cleared first, so after a step that ends or throws, Current() throws instead of returning
    // the previous request.
    _handle.promise().Current.reset();
    _handle.resume();
    if (_handle.promise().Error) {
        error = std::exchange(_handle.promise().Error, nullptr);
        return false;
    }
    return !_handle.done();
}

bool Routine::MoveNext()
{
    std::exception_ptr error;
    const bool yielded = Resume(error);
    if (error) {
        std::rethrow_exception(error);
    }
    return yielded;
}

Yield& Routine::Current()
{
    if (!_handle || !_handle.promise().Current) {
        throw std::logic_error("Routine::Current called before MoveNext returned true");
    }
    return *_handle.promise().Current;
}

void Routine::ThrowOnResume(std::exception_ptr error)
{
    // Stored only; the pending co_yield throws it from await_resume on the next Resume.
    if (_handle) {
        _handle.promise().Injected = std::move(error);
    }
}

} // namespace Engine::Core
