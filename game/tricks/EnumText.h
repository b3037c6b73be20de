#pragma once
// Game::Tricks enumeration text — member names of the game's closed sets.
//
// Stored files keep enumeration values as integers, but logs, trick titles,
// analytics event names and task conditions name members by their declared
// name. Each enumeration lists its members once in an EnumTraits
// specialisation; these helpers turn values into names and back. Pure
// functions, callable from any thread.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Tricks {

/// One member of an enumeration with the name the code declares it under.
template <class E>
struct EnumMember {
    E Value;
    std::string_view Name;
};

/// Specialised next to every enumeration: `static constexpr std::array Members`.
template <class E>
struct EnumTraits;

/// The declared name of a value; a value outside the declaration prints as its
/// number, so a stored file with an unexpected value still logs readably.
template <class E>
std::string EnumName(E value)
{
    for (const auto& member : EnumTraits<E>::Members) {
        if (member.Value == value) {
            return std::string(member.Name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

/// The member declared under exactly this name (case-sensitive), if any.
template <class E>
std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& member : EnumTraits<E>::Members) {
        if (member.Name == name) {
            return member.Value;
        }
    }
    return std::nullopt;
}

/// Whether a value is one of the declared members.
template <class E>
bool IsDeclared(E value)
{
    for (const auto& member : EnumTraits<E>::Members) {
        if (member.Value == value) {
            return true;
        }
    }
    return false;
}

} // namespace Game::Tricks
