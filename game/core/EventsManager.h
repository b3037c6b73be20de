#pragma once
// Game::Core::EventsManager — the game's synchronous publish/subscribe bus.
//
// Components that hold no reference to each other share an enumeration value
// (PlayerEvents::FinishLevel) and talk through the bus. Publishing calls every
// handler at once, on the caller's thread, before it returns.
//
// Rules the game relies on:
//   - An event id is (enumeration type, value); see EventId.
//   - The first subscription to an id fixes its channel's payload kind (none,
//     or one value of type T). Subscriptions, unsubscriptions and publishes of
//     another kind are ignored without a word, and the channel and its kind stay
//     for the life of the bus unless UnSubscribeAll is called.
//   - A publish calls exactly the handlers subscribed when it began, in
//     subscription order; (un)subscribing from inside a handler only changes
//     later publishes. Duplicates are allowed; UnSubscribe removes the most
//     recent equal handler (same object and method, or same function).
//   - A handler whose owner was destroyed without unsubscribing stays in the
//     channel but is skipped.
//   - An exception from a handler leaves the publish at once and reaches the
//     publisher; the later handlers of that publish are not called.
//   - Publishing does not allocate.
//
// The single instance lives from first use to the end of the application.
// Main thread only: the map has no lock.
#include "game/core/EventId.h"
#include "game/core/EventsHelper.h"
#include "game/core/Handler.h"

#include <memory>
#include <type_traits>
#include <unordered_map>

namespace Game::Core {

class EventsManager {
public:
    /// The application's bus, created on first use.
    static EventsManager& Instance();

    EventsManager() = default;
    EventsManager(const EventsManager&) = delete;
    EventsManager& operator=(const EventsManager&) = delete;

    // --- Subscribing --------------------------------------------------------
    /// Adds the handler to the id's channel, creating the channel (and fixing
    /// its kind) on the first subscription; ignored for a channel of another kind.
    template <class... Payload>
    void Subscribe(EventId id, const Handler<Payload...>& handler);

    /// Removes the most recent equal handler from the id's channel, if the
    /// channel has the handler's kind. The channel stays.
    template <class... Payload>
    void UnSubscribe(EventId id, const Handler<Payload...>& handler);

    /// Drops every handler of the id's channel; the channel keeps its kind.
    void UnSubscribe(EventId id);

    /// Drops every channel; the next subscription to any id fixes its kind anew.
    void UnSubscribeAll();

    // --- Publishing ---------------------------------------------------------
    /// Calls the handlers of the id's channel with the payload (none or one
    /// value); does nothing when the channel has another payload kind.
    template <class... Payload>
    void Publish(EventId id, const Payload&... payload);

    /// Number of handlers of the id's channel of the given kind; 0 when absent.
    template <class... Payload>
    std::size_t HandlerCount(EventId id) const;

private:
    EventsHelperBase* Find(EventId id) const;

    template <class... Payload>
    EventsHelper<Payload...>* FindOfKind(EventId id) const
    {
        EventsHelperBase* channel = Find(id);
        if (channel == nullptr || channel->Kind() != TypeKeyOf<EventsHelper<Payload...>>()) {
            return nullptr;
        }
        return static_cast<EventsHelper<Payload...>*>(channel);
    }

    std::unordered_map<EventId, std::unique_ptr<EventsHelperBase>, EventIdHash> _eventList;
};

template <class... Payload>
void EventsManager::Subscribe(EventId id, const Handler<Payload...>& handler)
{
    EventsHelperBase* channel = Find(id);
    if (channel == nullptr) {
        auto created = std::make_unique<EventsHelper<Payload...>>();
        created->Subscribe(handler);
        _eventList.emplace(id, std::move(created));
        return;
    }
    if (auto* typed = FindOfKind<Payload...>(id)) {
        typed->Subscribe(handler);
    }
}

template <class... Payload>
void EventsManager::UnSubscribe(EventId id, const Handler<Payload...>& handler)
{
    if (auto* typed = FindOfKind<Payload...>(id)) {
        typed->UnSubscribe(handler);
    }
}

template <class... Payload>
void EventsManager::Publish(EventId id, const Payload&... payload)
{
    static_assert(sizeof...(Payload) <= 1, "an event carries no payload or one");
    if (auto* typed = FindOfKind<std::decay_t<Payload>...>(id)) {
        typed->Publish(payload...);
    }
}

template <class... Payload>
std::size_t EventsManager::HandlerCount(EventId id) const
{
    const auto* typed = FindOfKind<Payload...>(id);
    return typed != nullptr ? typed->OnEvent.Count() : 0;
}

} // namespace Game::Core
