#include "game/core/MonoHelper.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/World.h"
#include "game/core/MonoInstance.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Game::Core {
namespace {

using Engine::Core::Log;
using Engine::Core::Routine;
using Engine::Core::RoutineHandle;

constexpr const char* c_tag = "(MonoHelper) ";

struct HelperState {
    Engine::Core::Handle<MonoInstance> host;
    bool isInitialized = false;

    // Posted work goes onto the host's World queue (World::MainThread(),
    // drained in step 3 of the frame), the one main-thread queue there is.
    // The queue pointer is set while a host serves it; work posted while
    // there is none (before the first lookup, after the host went) waits in
    // `early` and is handed to the next host's queue when it is looked up.
    std::atomic<Engine::Core::MainThreadQueue*> target{nullptr};
    // Bumped when the host goes: work it had not run yet is dropped, not
    // offered to a later host (it was posted for this one).
    std::atomic<std::uint64_t> hostEpoch{0};
    // Posters between reading `target` and finishing their Post; the host's
    // departure waits for them, so none touches a World that is going away.
    std::atomic<int> postsInFlight{0};
    std::mutex earlyLock;
    std::vector<std::function<void()>> early;
};

HelperState& State()
{
    // Never destroyed: other threads may still post while the process exits.
    static HelperState* state = new HelperState();
    return *state;
}

MonoInstance* Host() { return MonoHelper::Instance(); }

MonoInstance* HostForRoutine()
{
    MonoInstance* host = Host();
    if (host == nullptr) {
        Log::Error(std::string(c_tag) + "routine not started: the scheduling host has been destroyed");
    }
    return host;
}

std::int64_t Now(const MonoInstance& host) { return host.GetWorld().GetClock().NowNanos(); }

// Steps the inner routine itself so that whatever ends it — its end or an
// exception, also one from a nested routine it waits on — reaches onDone.
// Each inner yield is handed on unchanged, so the engine waits exactly as
// it would for the inner routine; an exception that the engine raises at the
// wrapper's yield (a failed nested routine) is passed back into the inner
// routine, which may catch it as if it had yielded alone.
Routine SafeRoutine(Routine inner, MonoHelper::ErrorCallback onDone)
{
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

Routine MakeSafe(Routine routine, MonoHelper::ErrorCallback onDone)
{
    if (!onDone) {
        throw std::invalid_argument("StartSafeCoroutine needs an error callback");
    }
    return SafeRoutine(std::move(routine), std::move(onDone));
}

// Runs the action unless the host it was posted for has gone since.
std::function<void()> ForHost(std::uint64_t epoch, std::function<void()> action)
{
    return [epoch, action = std::move(action)] {
        if (State().hostEpoch.load() == epoch) {
            action();
        }
    };
}

void Post(std::function<void()> action)
{
    HelperState& s = State();
    for (;;) {
        s.postsInFlight.fetch_add(1);
        // The epoch is read before the queue: a host that goes after these
        // reads waits for this post, and its bump drops the action.
        const std::uint64_t epoch = s.hostEpoch.load();
        if (Engine::Core::MainThreadQueue* queue = s.target.load()) {
            queue->Post(ForHost(epoch, std::move(action)));
            s.postsInFlight.fetch_sub(1);
            return;
        }
        s.postsInFlight.fetch_sub(1);
        // No host: keep it for the next one. Checked again under the lock its
        // arrival takes; if it came in between, post to it (outside the lock,
        // which a drain on the main thread may need).
        std::scoped_lock lock(s.earlyLock);
        if (s.target.load() == nullptr) {
            s.early.push_back(std::move(action));
            return;
        }
    }
}

// Main thread: the host serves its World's queue from now on; what was
// posted while there was none goes there first, in posting order.
void Serve(Engine::Core::World& world)
{
    HelperState& s = State();
    std::scoped_lock lock(s.earlyLock);
    s.target.store(&world.MainThread());
    const std::uint64_t epoch = s.hostEpoch.load();
    for (std::function<void()>& action : s.early) {
        world.MainThread().Post(ForHost(epoch, std::move(action)));
    }
    s.early.clear();
}

} // namespace

// --- Host ---------------------------------------------------------------------

MonoInstance* MonoHelper::Instance()
{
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
        Serve(world);
    }
    return s.host.Get();
}

void MonoHelper::Reset()
{
    HelperState& s = State();
    s.host.Reset();
    s.isInitialized = false;
    // Later posts wait for the next host; work already on the old World's
    // queue stays there.
    std::scoped_lock lock(s.earlyLock);
    s.target.store(nullptr);
}

bool MonoHelper::IsHost(const MonoInstance& instance) { return State().host.Id() == instance.GetHandleId(); }

void MonoHelper::HostGone()
{
    HelperState& s = State();
    {
        std::scoped_lock lock(s.earlyLock);
        s.target.store(nullptr);
        s.hostEpoch.fetch_add(1);
    }
    // A poster that read the queue pointer just before finishes its Post
    // first (the host goes in the destroy step, never inside the drain, so
    // the queue's lock is free for it).
    while (s.postsInFlight.load() > 0) {
        std::this_thread::yield();
    }
}

// --- Routines -------------------------------------------------------------------

RoutineHandle MonoHelper::StartCoroutine(Routine routine)
{
    MonoInstance* host = HostForRoutine();
    return host != nullptr ? host->StartRoutine(std::move(routine)) : RoutineHandle{};
}

RoutineHandle MonoHelper::StartCoroutine(std::string name, Routine routine)
{
    MonoInstance* host = HostForRoutine();
    return host != nullptr ? host->StartRoutine(std::move(name), std::move(routine)) : RoutineHandle{};
}

void MonoHelper::StopCoroutine(RoutineHandle routine)
{
    if (MonoInstance* host = Host()) {
        host->StopRoutine(routine);
    }
}

void MonoHelper::StopCoroutine(std::string_view name)
{
    if (MonoInstance* host = Host()) {
        host->StopRoutine(name);
    }
}

void MonoHelper::StopAllCoroutines()
{
    if (MonoInstance* host = Host()) {
        host->StopAllRoutines();
    }
}

void MonoHelper::StartCoroutineOnMainThread(Routine routine)
{
    // Shared: the queue's actions must be copyable, a routine is not.
    auto pending = std::make_shared<Routine>(std::move(routine));
    Post([pending] { StartCoroutine(std::move(*pending)); });
}

RoutineHandle MonoHelper::StartSafeCoroutine(Routine routine, ErrorCallback onDone)
{
    return StartCoroutine(MakeSafe(std::move(routine), std::move(onDone)));
}

RoutineHandle MonoHelper::StartSafeCoroutineEx(Engine::Core::Component& host, Routine routine, ErrorCallback onDone)
{
    return host.StartRoutine(MakeSafe(std::move(routine), std::move(onDone)));
}

// --- Timers ----------------------------------------------------------------------

std::shared_ptr<Timer> MonoHelper::AddTimer(Seconds dueTime, Seconds interval, Timer::Callback callback, std::string id)
{
    MonoInstance* host = Host();
    if (host == nullptr) {
        return nullptr;
    }
    return host->Timers.Add(Now(*host), dueTime, interval, std::move(callback), std::move(id));
}

std::shared_ptr<Timer> MonoHelper::AddTimer(Seconds interval, Timer::Callback callback, std::string id)
{
    MonoInstance* host = Host();
    if (host == nullptr) {
        return nullptr;
    }
    return host->Timers.AddRepeating(Now(*host), interval, std::move(callback), std::move(id));
}

void MonoHelper::StopTimer(std::string_view id)
{
    if (id.empty()) {
        return;
    }
    if (MonoInstance* host = Host()) {
        host->Timers.Stop(id);
    }
}

// --- Listeners -------------------------------------------------------------------

void MonoHelper::AddAppPause(const Handler<bool>& handler)
{
    if (MonoInstance* host = Host()) {
        host->OnAppPauseEvent.AddUnique(handler);
    }
}

void MonoHelper::RemoveAppPause(const Handler<bool>& handler)
{
    if (MonoInstance* host = Host()) {
        host->OnAppPauseEvent.Remove(handler);
    }
}

void MonoHelper::AddOnUpdate(const Handler<>& handler)
{
    if (!handler) {
        throw std::invalid_argument("OnUpdate cannot be an Anonymous delegate");
    }
    if (MonoInstance* host = Host()) {
        host->OnUpdateEvent.AddUnique(handler);
    }
}

void MonoHelper::RemoveOnUpdate(const Handler<>& handler)
{
    if (MonoInstance* host = Host()) {
        host->OnUpdateEvent.Remove(handler);
    }
}

} // namespace Game::Core
