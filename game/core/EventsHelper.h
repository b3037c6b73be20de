#pragma once
// Game::Core::EventsHelper — one channel of the event bus: the handlers of a
// single event id, all taking the same payload (none, or one value).
//
// The bus (EventsManager) is the only user. A channel's kind — which payload
// its handlers take — is fixed when the bus creates it and is what the bus
// checks before it hands a subscription or a publish to the channel.
// Main thread only.
#include "game/core/Disposable.h"
#include "game/core/EventId.h"
#include "game/core/HandlerList.h"

namespace Game::Core {

/// A channel of any kind; disposing it drops its handlers.
class EventsHelperBase : public IDisposable {
public:
    ~EventsHelperBase() override = default;
    /// Does nothing here; the typed channels drop their handlers.
    void Dispose() override {}
    /// The kind of channel: TypeKeyOf<EventsHelper<Payload...>>().
    TypeKey Kind() const { return _kind; }

protected:
    explicit EventsHelperBase(TypeKey kind) : _kind(kind) {}

private:
    TypeKey _kind;
};

/// A channel whose handlers take Payload... (nothing, or one value).
template <class... Payload>
class EventsHelper final : public EventsHelperBase {
    static_assert(sizeof...(Payload) <= 1, "an event carries no payload or one");

public:
    EventsHelper() : EventsHelperBase(TypeKeyOf<EventsHelper>()) {}

    /// Adds a handler at the end (duplicates allowed).
    void Subscribe(const Handler<Payload...>& handler) { OnEvent.Add(handler); }
    /// Removes the most recently added equal handler, if any.
    void UnSubscribe(const Handler<Payload...>& handler) { OnEvent.Remove(handler); }
    /// Calls the handlers subscribed at this moment, in order.
    void Publish(const Payload&... payload) { OnEvent.Invoke(payload...); }
    /// Drops every handler; the channel stays usable.
    void Dispose() override { OnEvent.Clear(); }

    /// The handlers, in subscription order.
    HandlerList<Payload...> OnEvent;
};

} // namespace Game::Core
