#include "game/core/EventsManager.h"

namespace Game::Core {

EventsManager& EventsManager::Instance()
{
    // Never destroyed: components torn down during exit may still unsubscribe.
    static EventsManager* instance = new EventsManager();
    return *instance;
}

EventsHelperBase* EventsManager::Find(EventId id) const
{
    const auto it = _eventList.find(id);
    return it != _eventList.end() ? it->second.get() : nullptr;
}

void EventsManager::UnSubscribe(EventId id)
{
    if (EventsHelperBase* channel = Find(id)) {
        channel->Dispose();
    }
}

void EventsManager::UnSubscribeAll()
{
    // Moved out first: a handler of a publish still running may unsubscribe,
    // and must find an empty map rather than one being torn down.
    auto channels = std::move(_eventList);
    _eventList.clear();
    for (auto& [id, channel] : channels) {
        channel->Dispose();
    }
}

} // namespace Game::Core
