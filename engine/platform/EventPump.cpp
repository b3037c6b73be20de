/*
 * Polls SDL and hands each event to the registered entries. Frame-start calls and event handlers
 * share one list, each entry leaving the other callback empty. Pump drops removed entries, runs
 * the frame-start calls, then drains the queue through Dispatch.
 */
#include "engine/platform/EventPump.h"

#include <algorithm>

namespace Engine::Platform {

EventPump::HandlerId EventPump::AddHandler(Handler handler)
{
    _entries.push_back({_nextId, std::move(handler), nullptr});
    return _nextId++;
}

EventPump::HandlerId EventPump::AddFrameStart(std::function<void()> handler)
{
    _entries.push_back({_nextId, nullptr, std::move(handler)});
    return _nextId++;
}

void EventPump::RemoveHandler(HandlerId id)
{
    // Marked, not erased, so a handler may remove itself or another mid-dispatch.
    for (Entry& entry : _entries) {
        if (entry.Id == id) {
            // Ids start at 1, so 0 is free to mark an entry as removed until the next Pump erases
            // it.
            entry.Id = 0;
        }
    }
}

int EventPump::Pump()
{
    std::erase_if(_entries, [](const Entry& entry) { return entry.Id == 0; });
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].Id != 0 && _entries[i].OnFrameStart) {
            auto call = _entries[i].OnFrameStart;
            call();
        }
    }
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Dispatch(event);
        ++count;
    }
    return count;
}

void EventPump::Dispatch(const SDL_Event& event)
{
    // Index loop: a handler may add handlers, which reallocates the vector.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].Id != 0 && _entries[i].OnEvent) {
            // Called through a copy, because a handler that adds another may move the stored
            // function while it runs.
            auto call = _entries[i].OnEvent;
            call(event);
        }
    }
}

} // namespace Engine::Platform
