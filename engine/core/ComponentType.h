#pragma once
// ComponentType — what the engine knows about a component class without
// reflection: a readable name for logs, which per-frame hooks the class
// overrides (so that classes without Update never enter the update list), and
// how to copy an instance when a hierarchy is cloned.
//
// One instance per C++ type, made by ComponentType::Of<T>() on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Engine::Core {

class Component;

/// The per-frame hooks a component class takes part in.
enum ComponentHook : std::uint8_t {
    c_hookUpdate = 1 << 0,
    c_hookFixedUpdate = 1 << 1,
    c_hookLateUpdate = 1 << 2,
};

namespace Detail {
/// Demangled C++ type name for messages.
std::string DemangledTypeName(const std::type_info& type);

// A hook counts as overridden unless &T::Hook still names Component's own
// member. When a class hides its override (private), the test cannot see it
// and the class is listed anyway: a wasted call, never a missed one.
template <class T>
constexpr std::uint8_t DetectHooks()
{
    std::uint8_t hooks = 0;
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            hooks |= c_hookUpdate;
    } else {
        hooks |= c_hookUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            hooks |= c_hookFixedUpdate;
    } else {
        hooks |= c_hookFixedUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            hooks |= c_hookLateUpdate;
    } else {
        hooks |= c_hookLateUpdate;
    }
    return hooks;
}
} // namespace Detail

struct ComponentType {
    using CloneFunction = std::unique_ptr<Component> (*)(const Component& original);

    std::type_index Type;
    std::string Name;
    std::uint8_t Hooks;
    /// Copies an instance for Instantiate; nullptr when the class cannot be copied.
    CloneFunction Clone;

    /// The description of component class T.
    template <class T>
    static const ComponentType& Of()
    {
        static const ComponentType type{typeid(T), Detail::DemangledTypeName(typeid(T)), Detail::DetectHooks<T>(),
                                        MakeCloner<T>()};
        return type;
    }

private:
    template <class T>
    static CloneFunction MakeCloner()
    {
        if constexpr (std::is_copy_constructible_v<T>) {
            return [](const Component& original) -> std::unique_ptr<Component> {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
            };
        } else {
            return nullptr;
        }
    }
};

} // namespace Engine::Core
