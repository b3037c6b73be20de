#pragma once
// Engine::Platform::EventPump — the one place that takes events from SDL.
//
// SDL has a single event queue, so every module that cares about events
// (application events, back key, input, the window) registers a handler here
// instead of polling on its own; otherwise each would eat the others' events.
// The game executable calls Pump once per frame on the main thread, before the
// frame runs, so everything a frame sees happened before it started.
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::Platform {

class EventPump {
public:
    using Handler = std::function<void(const SDL_Event& event)>;
    using HandlerId = std::uint64_t;

    /// Adds a handler that sees every event, in registration order; returns its id.
    HandlerId AddHandler(Handler handler);
    /// Removes a handler; unknown ids are ignored. Safe inside a handler.
    void RemoveHandler(HandlerId id);
    /// Adds a handler called at the start of every Pump, before any event
    /// (per-frame edge states are reset there).
    HandlerId AddFrameStart(std::function<void()> handler);

    /// Delivers every queued SDL event to the handlers; returns how many.
    int Pump();
    /// Delivers one event to the handlers directly (tests, scripted input).
    void Dispatch(const SDL_Event& event);

private:
    struct Entry {
        HandlerId Id;
        Handler OnEvent;
        std::function<void()> OnFrameStart;
    };
    std::vector<Entry> _entries;
    HandlerId _nextId = 1;
};

} // namespace Engine::Platform
