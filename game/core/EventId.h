#pragma once
// Game::Core::EventId — the key of an event on the bus: an enumeration value
// together with its enumeration type.
//
// PlayerEvents::FinishLevel and HeaderUIEvents::OnLeaderBoard may share the
// value 1 and still are different events, so the type takes part in the key.
#include "game/core/TypeKey.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Game::Core {

/// (enumeration type, integer value) of one event.
class EventId {
public:
    /// The id of an enumeration value; implicit so any enum value names its event.
    template <class E>
        requires std::is_enum_v<E>
    constexpr EventId(E value) // NOLINT(google-explicit-constructor)
        : _type(TypeKeyOf<E>()), _value(static_cast<std::int64_t>(value))
    {
    }

    /// The enumeration's identity.
    constexpr TypeKey Type() const { return _type; }
    /// The value as an integer.
    constexpr std::int64_t Value() const { return _value; }

    friend constexpr bool operator==(const EventId&, const EventId&) = default;

private:
    TypeKey _type;
    std::int64_t _value;
};

/// Hash for unordered containers keyed by EventId.
struct EventIdHash {
    std::size_t operator()(const EventId& id) const noexcept
    {
        // Mix the value in with a large odd factor: enum values are small and
        // would otherwise only touch the low bits of the type's address.
        const auto type = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(id.Type()));
        const auto value = static_cast<std::uint64_t>(id.Value()) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(type ^ value ^ (value >> 32));
    }
};

} // namespace Game::Core
