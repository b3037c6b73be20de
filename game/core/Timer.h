#pragma once
// Game::Core::Timer — one repeating timer of the scheduling host, identified
// by a string id (MonoInstance::Timer).
//
// A timer calls its callback every interval of game time, at most once per
// frame: the frame's delta goes into an accumulator, and when that reaches the
// interval one interval is taken off and the callback runs; any surplus stays
// and gives the next call a frame later. Everything counts whole nanoseconds
// of the game clock (Clock::FrameNanos, spans through Clock::SpanNanos), as
// routine waits do, so a timer and a seconds-wait of the same span take the
// same frames. A timer with an end time keeps
// ticking up to the frame whose time first passes the end, and the list
// sweeps it out on the frame after. Stopping (Stop, or disposing the handle
// AddTimer returned) takes effect at once; the timer stays in the list until
// the next sweep, so its id stays taken until then.
//
// Owned by the TimerList of the host; callers hold shared handles, so
// disposing a handle after the sweep is harmless. Main thread only.
#include "game/core/Disposable.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Game::Core {

/// Time spans of the timer interface, in seconds.
using Seconds = std::chrono::duration<double>;

class Timer final : public IDisposable {
public:
    using Callback = std::function<void()>;

    /// Due times at most this long (either sign) mean "never ends".
    static constexpr double c_minDueTime = 0.01;

    /// A timer created at game-clock time nowNanos: it ends dueTime later
    /// (never when |dueTime| <= c_minDueTime) and calls every interval, or
    /// every dueTime when that is shorter than the interval and gives an end.
    Timer(std::string id, std::int64_t nowNanos, Seconds dueTime, Seconds interval, Callback callback);

    // --- State --------------------------------------------------------------
    /// The id given at creation; may be empty.
    const std::string& Id() const { return _id; }
    /// Seconds between two calls.
    float Interval() const { return static_cast<float>(static_cast<double>(_intervalNanos) / 1e9); }
    /// Absolute end time in engine seconds, 0 when the timer never ends.
    double EndTime() const { return static_cast<double>(_endNanos) / 1e9; }
    /// True once stopped.
    bool IsStopped() const { return _stopped; }
    /// True when the next sweep removes it: stopped or without a callback, or its
    /// last tick lay after its end.
    bool IsFinished() const;

    // --- Driving ------------------------------------------------------------
    /// Adds one frame's delta at game-clock time nowNanos; calls back when an interval is full.
    void Tick(std::int64_t nowNanos, std::int64_t deltaNanos);
    /// Stops the timer; it never calls back again.
    void Stop();
    /// Same as Stop; calling it again does nothing.
    void Dispose() override { Stop(); }

    /// "Timer: duration:{left}, interval:{interval}" with two decimals, where
    /// left is the end time minus now (negative for a never-ending timer).
    std::string ToString(std::int64_t nowNanos) const;

private:
    std::string _id;
    bool _ends = false;
    std::int64_t _endNanos = 0; ///< 0 when the timer never ends
    std::int64_t _intervalNanos = 0;
    Callback _callback;
    std::int64_t _periodNanos = 0; ///< time of the latest tick
    std::int64_t _tickerNanos = 0;
    bool _stopped = false;
    bool _calling = false;
};

} // namespace Game::Core
