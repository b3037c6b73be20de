#pragma once
// Game::Core::TypeName — the plain class name of a type, for log lines and
// messages ("Manager ScoreManager not registered").
//
// The compiler's type name is demangled and stripped of its namespaces, so
// Game::Tricks::ScoreManager reads as ScoreManager; template arguments are kept.
#include <string>
#include <typeinfo>

namespace Game::Core {

/// The unqualified name of the type behind a type_info.
std::string TypeName(const std::type_info& type);

/// The unqualified name of T.
template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace Game::Core
