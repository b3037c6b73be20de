#include "engine/core/Time.h"

#include "engine/core/World.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace Engine::Core {

void Clock::SetTimeScale(float scale)
{
    // The scale can come from typed input (the "slow" cheat): a NaN or a huge
    // factor would push the nanosecond clock past its range and leave every
    // clock broken for good.
    _timeScale = std::isnan(scale) ? 0.0f : std::clamp(scale, 0.0f, c_maxTimeScale);
}

void Clock::SetMaxDelta(double seconds) { _maxDelta = std::max(seconds, 0.0); }

void Clock::BeginFrame(double deltaSeconds)
{
    // A broken platform delta (negative, NaN, infinite) must not poison the clocks.
    const double real = std::isfinite(deltaSeconds) ? std::max(deltaSeconds, 0.0) : 0.0;
    ++_frameCount;
    _unscaledDelta = static_cast<float>(real);
    _unscaledTime += real;
    const double scaled = std::min(real, _maxDelta) * static_cast<double>(_timeScale);
    // Round the running total, not each delta: 30 frames of 1/30 s must make
    // exactly one second, whichever way each delta would round. The total is a
    // compensated sum: plain addition of 1/60 s drifts by a nanosecond within
    // ten minutes, after which six frames no longer make exactly 0.1 s.
    const double addend = scaled - _scaledCompensation;
    const double sum = _scaledTotal + addend;
    _scaledCompensation = (sum - _scaledTotal) - addend;
    _scaledTotal = sum;
    const auto total = static_cast<std::int64_t>(std::llround(_scaledTotal * 1e9));
    _deltaNanos = total - _frameNanos;
    _delta = static_cast<float>(static_cast<double>(_deltaNanos) * 1e-9);
    _frameNanos = total;
}

namespace {
// Spans mostly come from float settings and literals. 0.1f holds
// 0.1000000015, which six 60 Hz frames (exactly 0.1 s) fall short of; read a
// value that a float holds exactly as the decimal it was written as. A double
// such as 0.1 is not float-exact and stays as it is.
double WrittenSeconds(double seconds)
{
    if (!(std::fabs(seconds) <= std::numeric_limits<float>::max())) {
        return seconds; // no float holds it
    }
    const auto asFloat = static_cast<float>(seconds);
    if (static_cast<double>(asFloat) != seconds) {
        return seconds;
    }
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), asFloat);
    double value = seconds;
    std::from_chars(std::begin(text), written.ptr, value);
    return value;
}
} // namespace

std::int64_t Clock::SpanNanos(double seconds)
{
    constexpr auto most = std::numeric_limits<std::int64_t>::max();
    if (std::isnan(seconds)) {
        return most;
    }
    const double span = WrittenSeconds(seconds) * 1e9;
    if (span >= static_cast<double>(most)) {
        return most;
    }
    if (span <= -static_cast<double>(most)) {
        return -most;
    }
    return static_cast<std::int64_t>(std::llround(span));
}

std::int64_t Clock::NanosAfter(double seconds) const
{
    constexpr auto never = std::numeric_limits<std::int64_t>::max();
    const std::int64_t span = SpanNanos(seconds);
    if (span <= 0) {
        return _frameNanos;
    }
    if (span >= never - _frameNanos) {
        return never;
    }
    return _frameNanos + span;
}

bool Clock::StepDue(int stepsThisFrame) const
{
    return stepsThisFrame < c_maxStepsPerFrame && FixedNanos() + c_fixedStepNanos <= _frameNanos;
}

void Clock::BeginStep()
{
    ++_fixedSteps;
    _inPhysics = true;
}

void Clock::DropPhysicsLag()
{
    _fixedSteps = std::max(_fixedSteps, (_frameNanos - _fixedOriginNanos) / c_fixedStepNanos);
}

void Clock::AlignPhysicsToFrame() { _fixedOriginNanos = _frameNanos - _fixedSteps * c_fixedStepNanos; }

Clock& Time::Current() { return World::Instance().GetClock(); }

double Time::Now() { return Current().Now(); }
float Time::Delta() { return Current().Delta(); }
double Time::FixedNow() { return Current().FixedNow(); }
float Time::FixedDelta() { return Current().FixedDelta(); }
double Time::UnscaledNow() { return Current().UnscaledNow(); }
float Time::UnscaledDelta() { return Current().UnscaledDelta(); }
float Time::TimeScale() { return Current().TimeScale(); }
void Time::SetTimeScale(float scale) { Current().SetTimeScale(scale); }
std::uint64_t Time::FrameCount() { return Current().FrameCount(); }
double Time::MaxDelta() { return Current().MaxDelta(); }
void Time::SetMaxDelta(double seconds) { Current().SetMaxDelta(seconds); }
int Time::TargetFrameRate() { return Current().TargetFrameRate(); }
void Time::SetTargetFrameRate(int framesPerSecond) { Current().SetTargetFrameRate(framesPerSecond); }

} // namespace Engine::Core
