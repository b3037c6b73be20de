/*
 * Runs each started routine as a stack of nested coroutines held in a reusable slot. Start fills a
 * slot and calls Advance, which steps the innermost routine until it asks for a real wait; Wait
 * then files an index and generation pair in one of three waiter lists. The resume points pass
 * their list to ResumeList, which leads back into Advance. Stopping frees a suspended slot at once
 * but only flags a running one, and Advance frees it when the step returns. Waiters of freed slots
 * stay in their list until the next pass, where Find no longer matches their generation.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/CallGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::Core {

// One slot of the table. Slots are reused through _freeSlots, so a slot is identified by index and
// generation together.
struct RoutineScheduler::Entry {
    // Grows by one at each Free. With slot 3 at generation 1, the handle {3, 1} stops matching
    // once the slot is freed and moves on to 2, even if another routine then occupies it.
    std::uint32_t Generation = 1;
    bool Alive = false;
    bool Running = false;
    // Set only while Running, because a coroutine frame must not be destroyed while its code is
    // executing.
    bool StopRequested = false;
    WaitKind Kind = WaitKind::None;
    std::vector<Routine> Stack; // outermost first; the back is running
    std::string Name;
    Component* Host = nullptr;
    GameObject* HostObject = nullptr; // for matching only
    Handle<GameObject> HostHandle;    // for touching it: it may be gone
    // Frame count when the wait was filed; Ready compares against it.
    std::uint64_t WaitBeganFrame = 0;
    std::int64_t Deadline = 0; // game-clock nanoseconds
    std::function<bool()> Condition;
    std::shared_ptr<const AsyncOperation> Operation;
};

RoutineScheduler::RoutineScheduler(const Clock& clock) : _clock(clock) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

// Gives the live entry for a handle, or nullptr for the null handle, an index beyond the table, a
// freed slot or an outdated generation.
RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const
{
    if (handle.Index == 0 || handle.Index >= _entries.size()) {
        return nullptr;
    }
    Entry* e = _entries[handle.Index].get();
    return e->Alive && e->Generation == handle.Generation ? e : nullptr;
}

RoutineHandle RoutineScheduler::Start(Component& host, std::string name, Routine routine)
{
    GameObject& go = host.GetGameObject();
    // An empty or finished routine gives the null handle without a log line.
    if (!routine.IsValid() || routine.IsDone()) {
        return {};
    }
    if (!go.ActiveInHierarchy()) {
        Log::Error("(core) routine '" + name + "' cannot start: '" + go.Name() + "' is not active");
        return {};
    }
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        if (_entries.empty()) {
            _entries.push_back(std::make_unique<Entry>()); // slot 0 stays unused: it is the null handle
        }
        index = static_cast<std::uint32_t>(_entries.size());
        _entries.push_back(std::make_unique<Entry>());
    }
    Entry& e = *_entries[index];
    e.Alive = true;
    e.Running = false;
    e.StopRequested = false;
    e.Kind = WaitKind::None;
    e.Name = std::move(name);
    e.Host = &host;
    e.HostObject = &go;
    e.HostHandle = go.GetHandle();
    e.Stack.clear();
    e.Stack.push_back(std::move(routine));
    // Matched by the decrement in Free, which skips it when the host object is gone.
    ++go._routineCount;
    ++_alive;
    // Taken before Advance: a routine that ends in its first step is freed there and the slot's
    // generation moves on, so the caller gets a handle that is already stale rather than one
    // matching the slot's next user.
    const RoutineHandle handle{index, e.Generation};
    Advance(index);
    return handle;
}

// Steps the innermost routine in a loop until it files a wait, the stack runs empty or a stop is
// requested. Example: A yields B, B is pushed and resumed, B ends and is popped, and A continues,
// all in one call.
void RoutineScheduler::Advance(std::uint32_t index)
{
    // Entries are heap-allocated: e stays valid while routines start others.
    Entry* e = _entries[index].get();
    e->Running = true;
    // A depth rather than a flag: a routine that starts another from its own code nests a second
    // Advance, giving 2.
    ++_runningDepth;
    e->Kind = WaitKind::None;
    std::exception_ptr childError;
    while (!e->StopRequested) {
        Routine& top = e->Stack.back();
        if (childError) {
            top.ThrowOnResume(std::exchange(childError, nullptr));
        }
        std::exception_ptr error;
        const bool yielded = top.Resume(error);
        // Tested before the result, so a stopped routine's last request or exception is dropped.
        if (e->StopRequested) {
            break;
        }
        if (!yielded) {
            e->Stack.pop_back();
            if (e->Stack.empty()) {
                if (error) {
                    GameObject* host = e->HostHandle.Get();
                    Log::Error("(core) routine '" + e->Name + "' on '" + (host != nullptr ? host->Name() : "?") +
                               "' threw: " + Detail::DescribeException(error));
                }
                break;
            }
            // Null when the child ended normally, and then the parent simply continues.
            childError = error; // the parent sees it thrown at its co_yield
            continue;
        }
        Yield& request = top.Current();
        if (auto* child = std::get_if<Routine>(&request)) {
            // Moved out of the parent's promise so that the stack owns the child; the push may
            // reallocate the stack, after which `top` must not be used.
            Routine nested = std::move(*child);
            if (nested.IsValid()) {
                e->Stack.push_back(std::move(nested));
            }
            continue; // a child starts at once, up to its own first wait
        }
        Wait(index, request);
        e->Running = false;
        --_runningDepth;
        return;
    }
    e->Running = false;
    --_runningDepth;
    Free(index);
}

// Records what the innermost routine waits for and queues the slot. A nested Routine never gets
// here, since Advance handles it first.
void RoutineScheduler::Wait(std::uint32_t index, Yield& request)
{
    Entry& e = *_entries[index];
    const Waiter waiter{index, e.Generation};
    e.WaitBeganFrame = _clock.FrameCount();
    std::visit(
        [&](auto& wait) {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, WaitFrame>) {
                e.Kind = WaitKind::Frame;
                _frameWaiters.push_back(waiter);
            } else if constexpr (std::is_same_v<W, WaitSeconds>) {
                e.Kind = WaitKind::Seconds;
                e.Deadline = _clock.NanosAfter(wait.Seconds);
                _frameWaiters.push_back(waiter);
            } else if constexpr (std::is_same_v<W, WaitUntil>) {
                e.Kind = WaitKind::Until;
                e.Condition = std::move(wait.Condition);
                _frameWaiters.push_back(waiter);
            } else if constexpr (std::is_same_v<W, WaitAsync>) {
                e.Kind = WaitKind::Async;
                e.Operation = std::move(wait.Operation);
                _frameWaiters.push_back(waiter);
            } else if constexpr (std::is_same_v<W, WaitPhysicsStep>) {
                e.Kind = WaitKind::PhysicsStep;
                _physicsWaiters.push_back(waiter);
            } else if constexpr (std::is_same_v<W, WaitEndOfFrame>) {
                e.Kind = WaitKind::EndOfFrame;
                _endOfFrameWaiters.push_back(waiter);
            }
        },
        request);
}

// Decides whether a wait in the frame list is over. A wait begun at frame count 10 is first
// considered at 11, so even a zero-second wait lasts until the next frame. An empty condition or
// operation counts as fulfilled.
bool RoutineScheduler::Ready(const Entry& e) const
{
    // Frame waits never end in the frame they began in.
    if (_clock.FrameCount() <= e.WaitBeganFrame) {
        return false;
    }
    switch (e.Kind) {
    case WaitKind::Frame:
        return true;
    case WaitKind::Seconds:
        return _clock.FrameNanos() >= e.Deadline;
    case WaitKind::Until:
        return !e.Condition || e.Condition();
    case WaitKind::Async:
        return !e.Operation || e.Operation->IsDone();
    default:
        return true;
    }
}

// Resumes the waiters of one list in order, keeping those that are not ready. Without checkReady
// every waiter still valid is resumed, with no frame test.
void RoutineScheduler::ResumeList(std::vector<Waiter>& list, bool checkReady)
{
    // Swap the list out: routines that wait again while we resume go into the
    // fresh list and are not resumed twice in one pass. The scratch buffers
    // keep their capacity, so a steady frame allocates nothing.
    _current.clear();
    _current.swap(list);
    _kept.clear();
    for (const Waiter& w : _current) {
        Entry* e = Find(RoutineHandle{w.Index, w.Generation});
        // Skipped without being kept, so stale waiters leave the list here.
        if (e == nullptr || e->Running || e->StopRequested) {
            continue;
        }
        bool ready = true;
        if (checkReady) {
            try {
                ready = Ready(*e);
            } catch (...) {
                // A throwing condition is the routine's own failure: it sees the
                // exception at its co_yield, where it can catch it.
                e->Stack.back().ThrowOnResume(std::current_exception());
                ready = true;
            }
        }
        if (!ready) {
            _kept.push_back(w);
            continue;
        }
        // The condition is game code: it may have stopped this very routine.
        e = Find(RoutineHandle{w.Index, w.Generation});
        if (e == nullptr || e->StopRequested) {
            continue;
        }
        // Released before the step, because Advance may file a new wait that fills the same
        // fields.
        e->Condition = nullptr;
        e->Operation.reset();
        Advance(w.Index);
    }
    // Kept waiters began waiting earlier, so they go in front. From [A, B, C] with only B not
    // ready, and A and C waiting again, the result is [B, A, C].
    _kept.insert(_kept.end(), list.begin(), list.end());
    list.swap(_kept);
}

void RoutineScheduler::ResumePhysicsStep() { ResumeList(_physicsWaiters, false); }

void RoutineScheduler::ResumeFrame() { ResumeList(_frameWaiters, true); }

void RoutineScheduler::ResumeEndOfFrame() { ResumeList(_endOfFrameWaiters, false); }

// --- Stopping -----------------------------------------------------------------------

void RoutineScheduler::RequestStop(std::uint32_t index)
{
    Entry& e = *_entries[index];
    if (e.Running) {
        e.StopRequested = true; // freed when its current step yields or ends
    } else {
        Free(index);
    }
}

// Retires a slot and destroys its coroutines. The slot is fully reset and back in _freeSlots
// before any frame is destroyed, so a destructor that starts a routine may take this very slot.
void RoutineScheduler::Free(std::uint32_t index)
{
    Entry& e = *_entries[index];
    if (!e.Alive) {
        return;
    }
    // Dead before the frames go: their locals' destructors may call back in.
    e.Alive = false;
    // On wrap-around 0 is skipped, so no slot ever has the generation of a default handle.
    if (++e.Generation == 0) {
        e.Generation = 1;
    }
    if (GameObject* host = e.HostHandle.Get()) {
        --host->_routineCount;
    }
    --_alive;
    // Held in a local, out of reach of a routine that reuses the slot while these frames are being
    // destroyed.
    std::vector<Routine> stack = std::move(e.Stack);
    e.Stack.clear();
    e.Condition = nullptr;
    e.Operation.reset();
    e.Host = nullptr;
    e.HostObject = nullptr;
    e.HostHandle.Reset();
    _freeSlots.push_back(index);
    while (!stack.empty()) {
        stack.pop_back(); // innermost first
    }
}

void RoutineScheduler::Stop(RoutineHandle routine)
{
    if (Find(routine) != nullptr) {
        RequestStop(routine.Index);
    }
}

void RoutineScheduler::Stop(const Component& host, std::string_view name)
{
    // Goes by index and rereads the size each turn, since destructors run by Free may start
    // routines and grow the table. Slots themselves do not move.
    for (std::uint32_t i = 1; i < _entries.size(); ++i) {
        const Entry& e = *_entries[i];
        if (e.Alive && e.Host == &host && e.Name == name) {
            RequestStop(i);
        }
    }
}

void RoutineScheduler::StopAll(const Component& host)
{
    for (std::uint32_t i = 1; i < _entries.size(); ++i) {
        const Entry& e = *_entries[i];
        if (e.Alive && e.Host == &host) {
            RequestStop(i);
        }
    }
}

void RoutineScheduler::StopAllOn(const GameObject& object)
{
    for (std::uint32_t i = 1; i < _entries.size(); ++i) {
        const Entry& e = *_entries[i];
        // Compares addresses only, so the object is not touched.
        if (e.Alive && e.HostObject == &object) {
            RequestStop(i);
        }
    }
}

void RoutineScheduler::StopEverything()
{
    for (std::uint32_t i = 1; i < _entries.size(); ++i) {
        if (_entries[i]->Alive) {
            RequestStop(i);
        }
    }
}

// False as soon as a stop is requested, although a routine still finishing its step remains in
// Count() until it is freed.
bool RoutineScheduler::IsRunning(RoutineHandle routine) const
{
    const Entry* e = Find(routine);
    return e != nullptr && !e->StopRequested;
}

} // namespace Engine::Core
