#pragma once
// Game::Core::TypeKey — identity of a type, cheap to compare and hash.
//
// Named by the address of a per-type tag rather than by std::type_index:
// hashing a type_index hashes the type's name string, which the event bus
// would pay on every publish. Types are told apart exactly: a class and its
// base have different keys.
#include <type_traits>

namespace Game::Core {

namespace Detail {
template <class T>
struct TypeTag {
    static constexpr char c_tag = 0;
};
} // namespace Detail

/// Identity of a type; no RTTI involved.
using TypeKey = const void*;

/// The TypeKey of T (cv-qualifiers ignored).
template <class T>
constexpr TypeKey TypeKeyOf()
{
    return &Detail::TypeTag<std::remove_cv_t<T>>::c_tag;
}

} // namespace Game::Core
