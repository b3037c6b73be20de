#pragma once
// Clocks of the game. The World owns one Clock and advances it in
// World::Frame; Time reads the current World's clock from anywhere.
//
// - Game clock (Now/Delta): scaled seconds since start. The frame delta is the
//   platform's delta capped at MaxDelta (default 1/3 s; tests lift it with
//   SetMaxDelta(infinity)) and multiplied by the time scale.
// - Physics clock (FixedNow/FixedDelta): advances in fixed 0.02 s steps
//   towards the game clock, at most 6 steps per frame. After each frame's
//   physics phase FixedNow <= Now < FixedNow + FixedDelta; when the cap cuts a
//   frame short, the physics clock skips the unsimulated time (the world
//   slows down rather than spiralling) so that this still holds.
// - Inside the physics phase (FixedUpdate, simulation, contact callbacks,
//   routines resumed by WaitPhysicsStep) Now() and Delta() answer with the
//   physics clock and the step length, so per-step code sees per-step time.
// - Time scale 0: no physics steps, frame delta 0, seconds-waits frozen;
//   frame updates, one-frame waits and the unscaled clock go on.
//
// The game clock counts whole nanoseconds, so the step boundaries are exact:
// with 1/60 s frames every third frame has exactly the step its neighbours
// have, instead of one step slipping to the next frame on a rounding error.
//
// Main thread only.
#include <cstdint>

namespace Engine::Core {

class Clock {
public:
    static constexpr double c_fixedStep = 0.02;
    static constexpr std::int64_t c_fixedStepNanos = 20'000'000;
    static constexpr int c_maxStepsPerFrame = 6;
    static constexpr double c_defaultMaxDelta = 1.0 / 3.0;
    static constexpr int c_defaultTargetFrameRate = 60;
    static constexpr float c_maxTimeScale = 100.0f;

    // --- Context-dependent reads (physics clock inside the physics phase) ------
    /// Scaled seconds since start; the physics clock inside a physics step.
    double Now() const { return _inPhysics ? FixedNow() : FrameTime(); }
    /// Scaled frame delta; the step length inside a physics step.
    float Delta() const { return _inPhysics ? FixedDelta() : _delta; }
    /// Now() in whole nanoseconds: the game clock, the physics clock inside a step.
    std::int64_t NowNanos() const { return _inPhysics ? FixedNanos() : _frameNanos; }

    // --- Game clock ------------------------------------------------------------
    /// Scaled seconds since start, as of this frame (never the physics clock).
    double FrameTime() const { return static_cast<double>(_frameNanos) * 1e-9; }
    /// Scaled, capped delta of this frame (never the step length).
    float FrameDelta() const { return _delta; }
    /// The game clock in whole nanoseconds, what FrameTime is read from.
    /// Deadlines compare on it, so that equal spans always take equal frames.
    std::int64_t FrameNanos() const { return _frameNanos; }
    /// This frame's scaled, capped delta in whole nanoseconds (FrameNanos
    /// minus the previous frame's), so that spans summed from it are exact.
    std::int64_t FrameDeltaNanos() const { return _deltaNanos; }
    /// A span in whole nanoseconds, either sign, saturating at the int64
    /// range (NaN: the largest). A span a float holds exactly counts as the
    /// decimal it was written as (0.1f is 100,000,000 ns).
    static std::int64_t SpanNanos(double seconds);
    /// The game-clock reading (nanoseconds) that lies seconds after this
    /// frame's; one never reached for NaN or spans past the clock's range.
    /// A span a float holds exactly counts as the decimal it was written as
    /// (0.1f is 0.1 s, not 0.1000000015 s).
    std::int64_t NanosAfter(double seconds) const;
    /// Real seconds since start (not scaled, not capped).
    double UnscaledNow() const { return _unscaledTime; }
    /// Real delta of this frame (not scaled, not capped).
    float UnscaledDelta() const { return _unscaledDelta; }
    /// Frames begun so far; 1 during the first frame, 0 before it.
    std::uint64_t FrameCount() const { return _frameCount; }

    // --- Physics clock -----------------------------------------------------------
    /// Time of the latest physics step (steps done × step length).
    double FixedNow() const { return static_cast<double>(FixedNanos()) * 1e-9; }
    /// FixedNow in whole nanoseconds.
    std::int64_t FixedNanos() const { return _fixedOriginNanos + _fixedSteps * c_fixedStepNanos; }
    /// The fixed step length, 0.02 s.
    float FixedDelta() const { return static_cast<float>(c_fixedStep); }
    /// Physics steps done so far.
    std::int64_t FixedStepCount() const { return _fixedSteps; }
    /// True inside the physics phase.
    bool InPhysicsStep() const { return _inPhysics; }

    // --- Settings ------------------------------------------------------------------
    /// Multiplier of game time; 0 pauses (no physics steps, delta 0).
    float TimeScale() const { return _timeScale; }
    /// Sets the multiplier, kept within 0..c_maxTimeScale (NaN counts as 0).
    void SetTimeScale(float scale);
    /// Longest frame delta the game clock accepts.
    double MaxDelta() const { return _maxDelta; }
    /// Sets the cap; infinity lifts it (tests that need a single long frame).
    void SetMaxDelta(double seconds);
    /// Frames per second the platform loop aims for.
    int TargetFrameRate() const { return _targetFrameRate; }
    /// Sets the frame-rate target (values below 1 mean "as fast as possible").
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // --- Driven by World::Frame -------------------------------------------------------
    /// Starts a frame of real length deltaSeconds (negative counts as 0).
    void BeginFrame(double deltaSeconds);
    /// True when another physics step is due and the per-frame cap allows it.
    bool StepDue(int stepsThisFrame) const;
    /// Enters a physics step: the physics clock moves one step on.
    void BeginStep();
    /// Leaves the physics step.
    void EndStep() { _inPhysics = false; }
    /// After the physics phase: drops time the step cap left unsimulated.
    void DropPhysicsLag();
    /// Puts the physics clock in step with the game clock (a new scene
    /// starts its physics on this frame's boundary, as a fresh world does), so
    /// a scene's steps fall on the same frames however many frames its load
    /// took. Moves the physics clock forwards by less than one step.
    void AlignPhysicsToFrame();

private:
    std::int64_t _frameNanos = 0;
    double _scaledTotal = 0;
    double _scaledCompensation = 0; // what the running total lost to rounding
    float _delta = 0;
    std::int64_t _deltaNanos = 0;
    double _unscaledTime = 0;
    float _unscaledDelta = 0;
    std::uint64_t _frameCount = 0;
    std::int64_t _fixedSteps = 0;
    std::int64_t _fixedOriginNanos = 0; ///< where step 0 lies (AlignPhysicsToFrame)
    bool _inPhysics = false;
    float _timeScale = 1.0f;
    double _maxDelta = c_defaultMaxDelta;
    int _targetFrameRate = c_defaultTargetFrameRate;
};

/// The current World's clock, readable from anywhere on the main thread.
class Time {
public:
    static double Now();
    static float Delta();
    static double FixedNow();
    static float FixedDelta();
    static double UnscaledNow();
    static float UnscaledDelta();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static double MaxDelta();
    static void SetMaxDelta(double seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// The clock itself, for the rarer reads.
    static Clock& Current();
};

} // namespace Engine::Core
