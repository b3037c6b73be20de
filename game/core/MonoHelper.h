#pragma once
// Game::Core::MonoHelper — the static front of the scheduling host: routines
// on the persistent host, work handed to the main thread, repeating timers by
// string id, and application-pause and per-frame listeners.
//
// The host (MonoInstance) is looked up on the first use of any operation but
// StartCoroutineOnMainThread: an existing one in the loaded scenes is taken
// ("MonoInstance is founded"), otherwise a new object "MonoGameHelper" is made
// ("MonoInstance is created"). The lookup is done once; if the host is
// destroyed later it is not replaced, and the operations then do nothing
// (routines are refused with a log line, timers give null handles).
//
// Listeners are Handlers (Handler.h), so registering twice and removing work
// by equality and a destroyed listener is skipped. A lambda can not be given:
// a per-frame listener must be a named function that RemoveOnUpdate can name
// again, which is what keeps anonymous listeners out.
//
// Threads: StartCoroutineOnMainThread may be called from any thread at any
// time, even before the host exists; it posts onto the host World's
// main-thread queue (World::MainThread()), or, while no host serves, keeps
// the work until one is looked up; it never looks the host up itself (that
// would create engine objects off the main thread). Work posted for a host
// that is destroyed before it ran is dropped. Everything else is main
// thread only.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/Handler.h"
#include "game/core/Timer.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Core {

class MonoInstance;

class MonoHelper {
public:
    /// Called once when a safe routine ends: with nullptr when it ran to its
    /// end, with the exception when it threw.
    using ErrorCallback = std::function<void(std::exception_ptr error)>;

    // --- Routines on the host ---------------------------------------------
    /// Starts a routine on the host; it runs up to its first wait now.
    static Engine::Core::RoutineHandle StartCoroutine(Engine::Core::Routine routine);
    /// Same, under a name that StopCoroutine(name) stops it by.
    static Engine::Core::RoutineHandle StartCoroutine(std::string name, Engine::Core::Routine routine);
    /// Stops one routine of the host; stale handles are ignored.
    static void StopCoroutine(Engine::Core::RoutineHandle routine);
    /// Stops the host's routines started under that name.
    static void StopCoroutine(std::string_view name);
    /// Stops every routine of the host.
    static void StopAllCoroutines();

    /// Any thread: queues the routine to be started on the host when the
    /// World next drains its main-thread queue (FrameOrder.h, step 3, before
    /// the frame updates); work posted before the host exists waits for it.
    static void StartCoroutineOnMainThread(Engine::Core::Routine routine);

    /// Starts on the host a wrapper that runs routine and calls onDone once
    /// when it ends or throws; throws std::invalid_argument without onDone.
    static Engine::Core::RoutineHandle StartSafeCoroutine(Engine::Core::Routine routine, ErrorCallback onDone);
    /// Same wrapper, started on the given component instead of the host.
    static Engine::Core::RoutineHandle StartSafeCoroutineEx(Engine::Core::Component& host,
                                                            Engine::Core::Routine routine, ErrorCallback onDone);

    // --- Timers -----------------------------------------------------------
    /// A timer calling back every interval until dueTime has passed; null
    /// for an id already in use (or with no host).
    static std::shared_ptr<Timer> AddTimer(Seconds dueTime, Seconds interval, Timer::Callback callback,
                                           std::string id = {});
    /// A timer calling back every interval until stopped; null for an id in use.
    static std::shared_ptr<Timer> AddTimer(Seconds interval, Timer::Callback callback, std::string id = {});
    /// Stops the first timer with that id; it leaves the list at the next frame.
    static void StopTimer(std::string_view id);

    // --- Listeners --------------------------------------------------------
    /// Adds an application pause listener unless an equal one is present.
    static void AddAppPause(const Handler<bool>& handler);
    /// Removes an application pause listener.
    static void RemoveAppPause(const Handler<bool>& handler);
    /// Adds a per-frame listener unless an equal one is present; throws
    /// std::invalid_argument for an empty handler.
    static void AddOnUpdate(const Handler<>& handler);
    /// Removes a per-frame listener.
    static void RemoveOnUpdate(const Handler<>& handler);

    // --- Host ---------------------------------------------------------------
    /// The host, looked up on first use; nullptr once it has been destroyed.
    static MonoInstance* Instance();
    /// Forgets the host and the lookup, for a new World (tests, tools); posted
    /// work that was not run yet is kept for the next host.
    static void Reset();

private:
    friend class MonoInstance;
    /// True when instance is the host the helper uses.
    static bool IsHost(const MonoInstance& instance);
    /// The host is going: work posted for it and not run yet is dropped;
    /// later posts wait for the next host.
    static void HostGone();
};

} // namespace Game::Core
