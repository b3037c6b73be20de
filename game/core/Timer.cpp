#include "game/core/Timer.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game::Core {

Timer::Timer(std::string id, std::int64_t nowNanos, Seconds dueTime, Seconds interval, Callback callback)
    : _id(std::move(id)), _callback(std::move(callback))
{
    const double due = dueTime.count();
    double every = interval.count();
    _ends = std::abs(due) > c_minDueTime;
    _endNanos = _ends ? nowNanos + Engine::Core::Clock::SpanNanos(due) : 0;
    // A timer due before its first interval still gets its call at the due
    // time. Only for a timer that really ends: a tiny due time means "never
    // ends", and shrinking the interval to it would call back every frame
    // forever.
    if (_ends && due > 0) {
        every = std::min(every, due);
    }
    // Interval() has always been a float; the span is the float's written value.
    _intervalNanos = std::max<std::int64_t>(Engine::Core::Clock::SpanNanos(static_cast<float>(every)), 0);
}

bool Timer::IsFinished() const
{
    // A timer made without a callback can never call back: it goes like a stopped one.
    if (_stopped || !_callback) {
        return true;
    }
    return _ends && _periodNanos > _endNanos;
}

void Timer::Tick(std::int64_t nowNanos, std::int64_t deltaNanos)
{
    _tickerNanos += deltaNanos;
    _periodNanos = nowNanos;
    if (_tickerNanos < _intervalNanos) {
        return;
    }
    _tickerNanos -= _intervalNanos;
    if (_stopped || !_callback) {
        return;
    }
    // The callback may stop this very timer; the function object must not be
    // destroyed while it runs, so Stop only drops it once the call is over.
    struct CallScope {
        Timer& timer;
        explicit CallScope(Timer& t) : timer(t) { timer._calling = true; }
        ~CallScope()
        {
            timer._calling = false;
            if (timer._stopped) {
                timer._callback = nullptr;
            }
        }
    } scope(*this);
    _callback();
}

void Timer::Stop()
{
    _stopped = true;
    if (!_calling) {
        _callback = nullptr;
    }
}

std::string Timer::ToString(std::int64_t nowNanos) const
{
    char text[96];
    std::snprintf(text, sizeof text, "Timer: duration:%.2f, interval:%.2f",
                  static_cast<double>(_endNanos - nowNanos) / 1e9, static_cast<double>(Interval()));
    return text;
}

} // namespace Game::Core
