#pragma once
// Game::Core::HandlerList — an ordered multicast list of Handlers with
// snapshot-on-invoke semantics.
//
// Used by the event bus channels and by every "list of handlers" of the game
// (pause and per-frame listeners, change notifications).
//
// Contract:
//   - Invoke calls exactly the handlers present when it began, in the order
//     they were added, even if a handler adds or removes handlers (itself
//     included) while it runs; such changes show from the next Invoke on.
//   - The same handler may be present more than once; Remove takes out the
//     most recently added equal one.
//   - Handlers whose owner has died are skipped, not called.
//   - An exception from a handler leaves Invoke at once and reaches the caller.
//
// Why copy-on-write: invoking is the hot path (some events fire every frame),
// changing a list is rare (components enabling and disabling). So the list is
// an immutable, reference-counted array: Add and Remove build a new array and
// swap it in; Invoke only pins the current one. Invoke thus never allocates
// and never copies handlers, and nested or re-entrant invokes need no
// buffer stack. The alternative, copying into a reusable snapshot buffer on
// every invoke, costs a copy per handler per call and a buffer per nesting
// level. The count is not atomic: lists live on the main thread.
#include "game/core/Handler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Game::Core {

template <class... Args>
class HandlerList {
public:
    using HandlerType = Handler<Args...>;

    HandlerList() = default;
    ~HandlerList() { Release(_items); }
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // --- Changing ---------------------------------------------------------
    /// Appends the handler (duplicates allowed).
    void Add(const HandlerType& handler)
    {
        auto next = std::make_unique<Items>();
        if (_items != nullptr) {
            next->handlers.reserve(_items->handlers.size() + 1);
            next->handlers = _items->handlers;
        }
        next->handlers.push_back(handler);
        Swap(next.release());
    }

    /// Appends the handler unless an equal one is present; returns whether it did.
    bool AddUnique(const HandlerType& handler)
    {
        if (Contains(handler)) {
            return false;
        }
        Add(handler);
        return true;
    }

    /// Removes the most recently added equal handler; returns whether one was found.
    bool Remove(const HandlerType& handler)
    {
        if (_items == nullptr) {
            return false;
        }
        const auto& current = _items->handlers;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (current[i] == handler) {
                std::unique_ptr<Items> next;
                if (current.size() > 1) {
                    const auto at = current.begin() + static_cast<std::ptrdiff_t>(i);
                    next = std::make_unique<Items>();
                    next->handlers.reserve(current.size() - 1);
                    next->handlers.insert(next->handlers.end(), current.begin(), at);
                    next->handlers.insert(next->handlers.end(), at + 1, current.end());
                }
                Swap(next.release());
                return true;
            }
        }
        return false;
    }

    /// Removes every handler.
    void Clear() { Swap(nullptr); }

    // --- Reading ----------------------------------------------------------
    /// Number of handlers, dead owners included.
    std::size_t Count() const { return _items != nullptr ? _items->handlers.size() : 0; }
    /// True when no handler is present.
    bool Empty() const { return Count() == 0; }
    /// True when an equal handler is present.
    bool Contains(const HandlerType& handler) const
    {
        if (_items == nullptr) {
            return false;
        }
        for (const auto& h : _items->handlers) {
            if (h == handler) {
                return true;
            }
        }
        return false;
    }

    // --- Calling ----------------------------------------------------------
    /// Calls every handler present now, in order, skipping dead owners.
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const
    {
        Items* pinned = _items;
        if (pinned == nullptr) {
            return;
        }
        Pin pin(pinned);
        for (const auto& h : pinned->handlers) {
            if (h.IsOwnerAlive()) {
                h(args...);
            }
        }
    }

private:
    struct Items {
        std::vector<HandlerType> handlers;
        std::uint32_t refs = 1;
    };

    // Keeps an array alive while an Invoke walks it, also when a handler
    // swaps the list or throws.
    class Pin {
    public:
        explicit Pin(Items* items) : _items(items) { ++_items->refs; }
        ~Pin() { Release(_items); }
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        Items* _items;
    };

    static void Release(Items* items)
    {
        if (items != nullptr && --items->refs == 0) {
            delete items;
        }
    }

    void Swap(Items* next)
    {
        Items* old = _items;
        _items = next;
        Release(old);
    }

    Items* _items = nullptr;
};

} // namespace Game::Core
