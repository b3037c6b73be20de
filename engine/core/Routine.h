#pragma once
// Routines — resumable functions (C++20 coroutines) that the engine advances
// once per frame or physics step. A routine is a generator of wait requests:
//
//     Routine Component::Blink() {
//         co_yield WaitSeconds{0.25};      // scaled game time
//         co_yield WaitFrame{};            // the next frame
//         co_yield Fade();                 // a nested routine, run to its end
//     }
//
// Start it with Component::StartRoutine: it runs at once, synchronously, up to
// its first wait. A routine belongs to a component and dies when that
// component's object is deactivated or destroyed (not when only the component
// is disabled). Uncaught exceptions are logged and end the routine.
//
// Nesting. A yielded Routine runs as a child: it starts at once and its own
// waits are honoured; the parent resumes when it ends. An exception that
// escapes the child is rethrown inside the parent at its co_yield, so
//     try { co_yield Inner(); } catch (const std::exception& e) { ... }
// catches it. A hand-written wrapper can also step an inner routine itself
// with MoveNext()/Current() and yield whatever it yields: the engine honours
// that exactly as if the inner routine had yielded it.
//
// Member routines capture `this`. Started on their own component, they are
// always stopped before that component goes. Started on another host (the
// persistent one, so that they survive their object's deactivation), they
// outlive nothing safely: after each wait, check a Handle to your own object
// before touching it. Lambdas with captures must not be coroutines (the
// captures die with the lambda object): use member functions or free
// functions with parameters.
//
// Main thread only.
#include "engine/core/AsyncOperation.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace Engine::Core {

class Routine;

// --- Wait requests ---------------------------------------------------------
// Each has a constructor on purpose: g++ 12 destroys the members of an
// aggregate built inside a co_yield expression twice (`co_yield
// Aggregate{sharedPtr}` frees the pointer early). The same holds for a lambda
// that captures a non-trivial value (a shared_ptr, a string) written inside
// the co_yield: make it a named local first,
//     auto loaded = [op] { return op->IsDone(); };
//     co_yield WaitUntil(loaded);
// Lambdas capturing only references or pointers are fine in place.

/// Resume in the routine phase of the next frame.
struct WaitFrame {
    WaitFrame() = default;
};
/// Resume once this many seconds of scaled game time have passed (frozen at
/// time scale 0); a span from a float counts as written (Clock::NanosAfter).
struct WaitSeconds {
    explicit WaitSeconds(double seconds) : Seconds(seconds) {}
    double Seconds;
};
/// Resume in the first frame (from the next one on) in which the condition holds;
/// checked once per frame in the routine phase.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    std::function<bool()> Condition;
};
/// Resume after the next physics step's simulation and contact callbacks
/// (only frames that have a step resume it).
struct WaitPhysicsStep {
    WaitPhysicsStep() = default;
};
/// Resume at the end of this frame, after rendering.
struct WaitEndOfFrame {
    WaitEndOfFrame() = default;
};
/// Resume in the first frame (from the next one on) in which the operation is done.
struct WaitAsync {
    explicit WaitAsync(std::shared_ptr<const AsyncOperation> operation) : Operation(std::move(operation)) {}
    std::shared_ptr<const AsyncOperation> Operation;
};

/// What a routine hands to the engine at each co_yield.
using Yield = std::variant<WaitFrame, WaitSeconds, WaitUntil, WaitPhysicsStep, WaitEndOfFrame, WaitAsync, Routine>;

/// The coroutine type: the return type of every routine function.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // --- Manual stepping (for wrappers that drive an inner routine) ---------
    /// Runs to the next co_yield; false when the routine has ended.
    /// An exception thrown by the routine is rethrown here.
    bool MoveNext();
    /// The request of the last co_yield (valid after MoveNext returned true).
    Yield& Current();

    /// True when this holds a coroutine that has not ended.
    bool IsValid() const { return static_cast<bool>(_handle); }
    /// True once the routine has run to its end (or thrown).
    bool IsDone() const;

    // --- Engine side ----------------------------------------------------------
    /// Runs to the next co_yield; false when it ended. Exceptions are not
    /// thrown but returned through error.
    bool Resume(std::exception_ptr& error);
    /// Makes the pending co_yield throw error when the routine is next resumed
    /// (how a nested routine's exception reaches its parent).
    void ThrowOnResume(std::exception_ptr error);

private:
    Handle _handle;
};

struct Routine::promise_type {
    std::optional<Yield> Current;
    std::exception_ptr Error;
    std::exception_ptr Injected;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    struct YieldAwaiter {
        promise_type& Promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const
        {
            if (Promise.Injected) {
                std::rethrow_exception(std::exchange(Promise.Injected, nullptr));
            }
        }
    };
    // A forwarding reference, not a Yield by value: g++ 12 destroys the
    // temporary twice when `co_yield WaitAsync{op}` has to be converted to a
    // by-value parameter.
    template <class Request>
    YieldAwaiter yield_value(Request&& request)
    {
        Current.emplace(std::forward<Request>(request));
        return YieldAwaiter{*this};
    }
};

/// Identifies a started routine; stale once the routine has ended or stopped.
struct RoutineHandle {
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    explicit operator bool() const { return Index != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

} // namespace Engine::Core
