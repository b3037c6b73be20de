#pragma once
// RoutineScheduler — runs the routines of one World: starts them, keeps what
// each waits for, and resumes them at the frame points of FrameOrder.h.
// Components reach it through Component::StartRoutine and friends; the World
// drives the resume points.
//
// Within one resume point routines run in the order in which they began to
// wait. A routine that waits again while being resumed is not resumed a
// second time in the same pass. Stopping a routine that is running right now
// (it stops itself, or deactivates its own object) takes effect when it
// reaches its next co_yield.
//
// Main thread only.
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

class Clock;
class Component;
class GameObject;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // --- Starting and stopping ---------------------------------------------------
    /// Starts routine on host and runs it to its first wait. Refused (logged,
    /// null handle) when host's object is not active in the hierarchy.
    RoutineHandle Start(Component& host, std::string name, Routine routine);
    /// Stops one routine; stale handles are ignored.
    void Stop(RoutineHandle routine);
    /// Stops every routine on host started with name.
    void Stop(const Component& host, std::string_view name);
    /// Stops every routine on host.
    void StopAll(const Component& host);
    /// Stops every routine hosted by any component of object (deactivation, destruction).
    void StopAllOn(const GameObject& object);
    /// Stops everything (World teardown).
    void StopEverything();

    // --- Queries -------------------------------------------------------------------
    /// True while the routine has neither ended nor been stopped.
    bool IsRunning(RoutineHandle routine) const;
    /// Number of routines alive.
    std::size_t Count() const { return _alive; }
    /// True while some routine's step is running (its code is on the stack).
    bool InRoutineStep() const { return _runningDepth > 0; }

    // --- Resume points (called by World::Frame) ---------------------------------------
    /// After each physics step's contact callbacks.
    void ResumePhysicsStep();
    /// In the routine phase: one-frame, seconds, until and async waits.
    void ResumeFrame();
    /// At the end of the frame.
    void ResumeEndOfFrame();

private:
    enum class WaitKind : std::uint8_t { None, Frame, Seconds, Until, PhysicsStep, EndOfFrame, Async };
    struct Entry;
    struct Waiter {
        std::uint32_t Index;
        std::uint32_t Generation;
    };

    Entry* Find(RoutineHandle handle) const;
    void Advance(std::uint32_t index);
    void Wait(std::uint32_t index, Yield& request);
    void RequestStop(std::uint32_t index);
    void Free(std::uint32_t index);
    bool Ready(const Entry& entry) const;
    void ResumeList(std::vector<Waiter>& list, bool checkReady);

    const Clock& _clock;
    std::vector<std::unique_ptr<Entry>> _entries; // slot 0 unused
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Waiter> _frameWaiters;
    std::vector<Waiter> _physicsWaiters;
    std::vector<Waiter> _endOfFrameWaiters;
    std::vector<Waiter> _current; // scratch of ResumeList
    std::vector<Waiter> _kept;    // scratch of ResumeList
    std::size_t _alive = 0;
    int _runningDepth = 0;
};

} // namespace Engine::Core
