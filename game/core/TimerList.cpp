#include "game/core/TimerList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Game::Core {
namespace {
using Engine::Core::Log;
constexpr const char* c_tag = "(MonoInstance) ";
} // namespace

bool TimerList::Contains(std::string_view id) const
{
    return !id.empty() && std::any_of(_timers.begin(), _timers.end(), [id](const auto& t) { return t->Id() == id; });
}

bool TimerList::Refuse(const std::string& id) const
{
    if (!Contains(id)) {
        return false;
    }
    Log::Warning(std::string(c_tag) + "Timer with id:" + id + " already exist!");
    return true;
}

std::shared_ptr<Timer> TimerList::Add(std::int64_t now, Seconds dueTime, Seconds interval, Timer::Callback callback,
                                      std::string id)
{
    if (Refuse(id)) {
        return nullptr;
    }
    auto timer = std::make_shared<Timer>(std::move(id), now, dueTime, interval, std::move(callback));
    _timers.push_back(timer);
    Log::Info(std::string(c_tag) + "Add Timer: " + timer->ToString(now));
    return timer;
}

std::shared_ptr<Timer> TimerList::AddRepeating(std::int64_t now, Seconds interval, Timer::Callback callback,
                                               std::string id)
{
    if (Refuse(id)) {
        return nullptr;
    }
    auto timer = std::make_shared<Timer>(std::move(id), now, Seconds(0), interval, std::move(callback));
    _timers.push_back(timer);
    return timer;
}

void TimerList::Stop(std::string_view id)
{
    if (id.empty()) {
        return;
    }
    const auto it = std::find_if(_timers.begin(), _timers.end(), [id](const auto& t) { return t->Id() == id; });
    if (it != _timers.end()) {
        (*it)->Stop();
        Log::Info(std::string(c_tag) + "Timer stopped: " + std::string(id));
    }
}

void TimerList::Update(std::int64_t now, std::int64_t delta)
{
    if (_timers.empty()) {
        return;
    }
    std::erase_if(_timers, [](const auto& t) { return t->IsFinished(); });
    // By index and up to the count at the start: a callback may add timers
    // (they wait for the next frame) but never removes any (only the sweep does).
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held while it ticks: Clear from inside a callback must not free it mid-call.
        const std::shared_ptr<Timer> timer = _timers[i];
        timer->Tick(now, delta);
        if (_timers.size() < count) {
            return; // the list was cleared by a callback (the host went away)
        }
    }
}

} // namespace Game::Core
