#pragma once
// Game::Core::TimerList — the scheduling host's live timers, in order of
// creation, with the id rules and the per-frame sweep and tick.
//
// Ids: a non-empty id is refused (warning, null handle) while any timer in
// the list has it, stopped or not; a stopped timer leaves the list only at
// the next frame's sweep, so "stop then add again" needs a frame between.
// Empty ids never clash.
//
// Per frame (Update): first every finished timer is swept out, then each
// remaining one ticks in list order. Timers added by a callback during the
// ticks first tick in the next frame. An exception from a callback leaves
// the rest of that frame's ticks undone; the list stays consistent.
//
// Owned by MonoInstance. Main thread only.
#include "game/core/Timer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Core {

class TimerList {
public:
    // --- Adding and stopping ----------------------------------------------
    /// A timer ending dueTime from now, logged as "Add Timer: ..."; null for a taken id.
    std::shared_ptr<Timer> Add(std::int64_t nowNanos, Seconds dueTime, Seconds interval, Timer::Callback callback,
                               std::string id);
    /// A never-ending timer, not logged; null for a taken id.
    std::shared_ptr<Timer> AddRepeating(std::int64_t nowNanos, Seconds interval, Timer::Callback callback,
                                        std::string id);
    /// Stops the first timer with that id (logged); empty ids are ignored.
    void Stop(std::string_view id);
    /// True when a timer in the list has that id (empty ids never count).
    bool Contains(std::string_view id) const;

    // --- Frame ------------------------------------------------------------
    /// Sweeps out finished timers, then ticks the rest with the frame's delta
    /// (game-clock nanoseconds, Clock::FrameNanos and FrameDeltaNanos).
    void Update(std::int64_t nowNanos, std::int64_t deltaNanos);
    /// Forgets every timer without stopping the handles' owners' views of them.
    void Clear() { _timers.clear(); }

    /// The live timers, in order of creation.
    const std::vector<std::shared_ptr<Timer>>& Items() const { return _timers; }
    /// Number of timers in the list.
    std::size_t Count() const { return _timers.size(); }

private:
    bool Refuse(const std::string& id) const;

    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace Game::Core
