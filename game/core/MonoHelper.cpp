#include "game/core/MonoHelper.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "game/core/MonoInstance.h"

#include <stdexcept>

namespace Game::Core {
namespace {

using Engine::Core::Log;
using Engine::Core::Routine;
using Engine::Core::RoutineHandle;

constexpr const char* c_tag = "(MonoHelper) ";

struct HelperState {
    Engine::Core::Handle<MonoInstance> host;
    bool isInitialized = false;
    // The engine's queue: one re-entrant lock, held for the whole drain.
    // Kept here rather than in the host so that a thread may post before the
    // host exists or while it is being torn down.
    Engine::Core::MainThreadQueue queue;
};

HelperState& State() {
    // Never destroyed: other threads may still post while the process exits.
    static HelperState* state = new HelperState();
    return *state;
}

MonoInstance* Host() { return MonoHelper::Instance(); }

MonoInstance* HostForRoutine() {
    MonoInstance* host = Host();
    if (host == nullptr) {
        Log::Error(std::string(c_tag) + "routine not started: the scheduling host has been destroyed");
    }
    return host;
}

double Now(const MonoInstance& host) { return host.GetWorld().GetClock().Now(); }

// Steps the inner routine itself so that whatever ends it — its end or an
// exception, also one from a nested routine it waits on — reaches onDone.
// Each inner yield is handed on unchanged, so the engine waits exactly as
// it would for the inner routine; an exception that the engine raises at the
// wrapper's yield (a failed nested routine) is passed back into the inner
// routine, which may catch it as if it had yielded alone.
Routine SafeRoutine(Routine inner, MonoHelper::ErrorCallback onDone) {
    for (;;) {
        std::exception_ptr error;
        bool more = false;
        try {
            more = inner.MoveNext();
        } catch (...) {
            error = std::current_exception();
        }
        if (error != nullptr || !more) {
            onDone(error);
            co_return;
        }
        std::exception_ptr nestedError;
        try {
            co_yield std::move(inner.Current());
        } catch (...) {
            nestedError = std::current_exception();
        }
        if (nestedError != nullptr) {
            inner.ThrowOnResume(nestedError);
        }
    }
}

Routine MakeSafe(Routine routine, MonoHelper::ErrorCallback onDone) {
    if (!onDone) {
        throw std::invalid_argument("StartSafeCoroutine needs an error callback");
    }
    return SafeRoutine(std::move(routine), std::move(onDone));
}

} // namespace

// --- Host ---------------------------------------------------------------------

MonoInstance* MonoHelper::Instance() {
    HelperState& s = State();
    if (!s.isInitialized) {
        s.isInitialized = true;
        Engine::Core::World& world = Engine::Core::World::Instance();
        if (MonoInstance* found = world.FindObjectOfType<MonoInstance>()) {
            s.host = found;
            Log::Info(std::string(c_tag) + "MonoInstance is founded");
        } else {
            s.host = &world.CreateGameObject("MonoGameHelper").AddComponent<MonoInstance>();
            Log::Info(std::string(c_tag) + "MonoInstance is created");
        }
    }
    return s.host.Get();
}

void MonoHelper::Reset() {
    HelperState& s = State();
    s.host.Reset();
    s.isInitialized = false;
}

bool MonoHelper::IsHost(const MonoInstance& instance) { return State().host.Id() == instance.GetHandleId(); }

void MonoHelper::DrainMainThreadQueue() { State().queue.Drain(); }

void MonoHelper::DiscardMainThreadQueue() { State().queue.Clear(); }

// --- Routines -------------------------------------------------------------------

RoutineHandle MonoHelper::StartCoroutine(Routine routine) {
    MonoInstance* host = HostForRoutine();
    return host != nullptr ? host->StartRoutine(std::move(routine)) : RoutineHandle{};
}

RoutineHandle MonoHelper::StartCoroutine(std::string name, Routine routine) {
    MonoInstance* host = HostForRoutine();
    return host != nullptr ? host->StartRoutine(std::move(name), std::move(routine)) : RoutineHandle{};
}

void MonoHelper::StopCoroutine(RoutineHandle routine) {
    if (MonoInstance* host = Host()) {
        host->StopRoutine(routine);
    }
}

void MonoHelper::StopCoroutine(std::string_view name) {
    if (MonoInstance* host = Host()) {
        host->StopRoutine(name);
    }
}

void MonoHelper::StopAllCoroutines() {
    if (MonoInstance* host = Host()) {
        host->StopAllRoutines();
    }
}

void MonoHelper::StartCoroutineOnMainThread(Routine routine) {
    // Shared: the queue's actions must be copyable, a routine is not.
    auto pending = std::make_shared<Routine>(std::move(routine));
    State().queue.Post([pending] { StartCoroutine(std::move(*pending)); });
}

RoutineHandle MonoHelper::StartSafeCoroutine(Routine routine, ErrorCallback onDone) {
    return StartCoroutine(MakeSafe(std::move(routine), std::move(onDone)));
}

RoutineHandle MonoHelper::StartSafeCoroutineEx(Engine::Core::Component& host, Routine routine, ErrorCallback onDone) {
    return host.StartRoutine(MakeSafe(std::move(routine), std::move(onDone)));
}

// --- Timers ----------------------------------------------------------------------

std::shared_ptr<Timer> MonoHelper::AddTimer(Seconds dueTime, Seconds interval, Timer::Callback callback, std::string id) {
    MonoInstance* host = Host();
    if (host == nullptr) {
        return nullptr;
    }
    return host->Timers.Add(Now(*host), dueTime, interval, std::move(callback), std::move(id));
}

std::shared_ptr<Timer> MonoHelper::AddTimer(Seconds interval, Timer::Callback callback, std::string id) {
    MonoInstance* host = Host();
    if (host == nullptr) {
        return nullptr;
    }
    return host->Timers.AddRepeating(Now(*host), interval, std::move(callback), std::move(id));
}

void MonoHelper::StopTimer(std::string_view id) {
    if (id.empty()) {
        return;
    }
    if (MonoInstance* host = Host()) {
        host->Timers.Stop(id);
    }
}

// --- Listeners -------------------------------------------------------------------

void MonoHelper::AddAppPause(const Handler<bool>& handler) {
    if (MonoInstance* host = Host()) {
        host->OnAppPauseEvent.AddUnique(handler);
    }
}

void MonoHelper::RemoveAppPause(const Handler<bool>& handler) {
    if (MonoInstance* host = Host()) {
        host->OnAppPauseEvent.Remove(handler);
    }
}

void MonoHelper::AddOnUpdate(const Handler<>& handler) {
    if (!handler) {
        throw std::invalid_argument("OnUpdate cannot be an Anonymous delegate");
    }
    if (MonoInstance* host = Host()) {
        host->OnUpdateEvent.AddUnique(handler);
    }
}

void MonoHelper::RemoveOnUpdate(const Handler<>& handler) {
    if (MonoInstance* host = Host()) {
        host->OnUpdateEvent.Remove(handler);
    }
}

} // namespace Game::Core
