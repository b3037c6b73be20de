#include "game/core/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game::Core {

Timer::Timer(std::string id, double now, Seconds dueTime, Seconds interval, Callback callback)
    : _id(std::move(id)), _callback(std::move(callback)) {
    const double due = dueTime.count();
    double every = interval.count();
    const bool ends = std::abs(due) > c_minDueTime;
    _duration = ends ? now + due : 0.0;
    // A timer due before its first interval still gets its call at the due
    // time. Only for a timer that really ends: a tiny due time means "never
    // ends", and shrinking the interval to it would call back every frame
    // forever.
    if (ends && due > 0) {
        every = std::min(every, due);
    }
    _interval = static_cast<float>(every);
}

bool Timer::IsFinished() const {
    // A timer made without a callback can never call back: it goes like a stopped one.
    if (_stopped || !_callback) {
        return true;
    }
    return std::abs(_duration) > c_minDueTime && _periodTime > _duration;
}

void Timer::Tick(double now, float delta) {
    _ticker += delta;
    _periodTime = now;
    if (_ticker < _interval) {
        return;
    }
    _ticker -= _interval;
    if (_stopped || !_callback) {
        return;
    }
    // The callback may stop this very timer; the function object must not be
    // destroyed while it runs, so Stop only drops it once the call is over.
    struct CallScope {
        Timer& timer;
        explicit CallScope(Timer& t) : timer(t) { timer._calling = true; }
        ~CallScope() {
            timer._calling = false;
            if (timer._stopped) {
                timer._callback = nullptr;
            }
        }
    } scope(*this);
    _callback();
}

void Timer::Stop() {
    _stopped = true;
    if (!_calling) {
        _callback = nullptr;
    }
}

std::string Timer::ToString(double now) const {
    char text[96];
    std::snprintf(text, sizeof text, "Timer: duration:%.2f, interval:%.2f", _duration - now, static_cast<double>(_interval));
    return text;
}

} // namespace Game::Core
