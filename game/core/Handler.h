#pragma once
// Game::Core::Handler — a callable with identity, the game's answer to "an
// equal handler".
//
// Every subscription in the game is paired with an unsubscription that names
// the same handler, so handlers must compare equal when they name the same
// object and the same member function, or the same free function. A lambda or
// std::function has no such identity, which is why the game never subscribes
// one: handlers are made only by MakeHandler from a named function.
//
// The member function is a template argument, so the call goes through one
// small thunk per (class, method) pair and the handler is two pointers plus
// an owner check: copying it never allocates and equality is two compares.
//
// Owner lifetime: a handler bound to an engine component, or to a plain object
// deriving from LifetimeTracked, remembers that object's liveness (see
// Lifetime.h). A handler whose owner has been destroyed reports
// IsOwnerAlive() == false and the lists skip it instead of calling into freed
// memory; a subscriber that forgot to unsubscribe costs a dead entry, never a
// crash.
//
// Handlers are made and called on the main thread.
#include "game/core/Lifetime.h"

#include <type_traits>
#include <utility>

namespace Game::Core {

template <class... Args>
class Handler {
public:
    using Thunk = void (*)(void* target, Args... args);

    /// An empty handler; it equals only other empty handlers and calls nothing.
    Handler() = default;

    // --- Making -----------------------------------------------------------
    /// A handler that calls Method (a member of MethodClass) on target;
    /// target's liveness is tracked when its class can report it (Lifetime.h).
    template <auto Method, class MethodClass, class C>
    static Handler Bind(C* target)
    {
        Handler h;
        MethodClass* self = target;
        h._target = const_cast<void*>(static_cast<const void*>(self));
        h._thunk = &CallMember<Method, MethodClass>;
        h._owner = LifetimeOf(target);
        return h;
    }

    /// A handler that calls the free (or static member) function Function.
    template <auto Function>
    static Handler Bind()
    {
        Handler h;
        h._thunk = &CallFree<Function>;
        return h;
    }

    // --- Calling ----------------------------------------------------------
    /// Calls the handler; the caller has checked IsOwnerAlive().
    void operator()(Args... args) const
    {
        if (_thunk != nullptr) {
            _thunk(_target, std::forward<Args>(args)...);
        }
    }

    /// False once the object the handler is bound to has been destroyed.
    bool IsOwnerAlive() const { return _owner.IsAlive(); }

    /// True for a handler made by Bind.
    explicit operator bool() const { return _thunk != nullptr; }

    // --- Identity ---------------------------------------------------------
    /// Equal when both name the same object and method, or the same function.
    friend bool operator==(const Handler& a, const Handler& b)
    {
        return a._target == b._target && a._thunk == b._thunk;
    }

private:
    template <auto Method, class C>
    static void CallMember(void* target, Args... args)
    {
        (static_cast<C*>(target)->*Method)(std::forward<Args>(args)...);
    }

    template <auto Function>
    static void CallFree(void*, Args... args)
    {
        Function(std::forward<Args>(args)...);
    }

    void* _target = nullptr;
    Thunk _thunk = nullptr;
    LifetimeRef _owner;
};

namespace Detail {

// Reads the parameter list off a member or free function pointer, so that
// MakeHandler<&Rider::OnPause>(this) needs no spelled-out argument types.
// Parameters are decayed: a method taking const PoseState& and one taking
// PoseState both listen on the PoseState channel.
template <class F>
struct FunctionTraits;

template <class C, class... A>
struct FunctionTraits<void (C::*)(A...)> {
    using Class = C;
    using HandlerType = Handler<std::decay_t<A>...>;
};
template <class C, class... A>
struct FunctionTraits<void (C::*)(A...) const> : FunctionTraits<void (C::*)(A...)> {};
template <class C, class... A>
struct FunctionTraits<void (C::*)(A...) noexcept> : FunctionTraits<void (C::*)(A...)> {};
template <class C, class... A>
struct FunctionTraits<void (C::*)(A...) const noexcept> : FunctionTraits<void (C::*)(A...)> {};

template <class... A>
struct FunctionTraits<void (*)(A...)> {
    using HandlerType = Handler<std::decay_t<A>...>;
};
template <class... A>
struct FunctionTraits<void (*)(A...) noexcept> : FunctionTraits<void (*)(A...)> {};

} // namespace Detail

/// The handler for a member function of target: MakeHandler<&Hud::OnPose>(this).
template <auto Method, class C>
    requires std::is_member_function_pointer_v<decltype(Method)>
auto MakeHandler(C* target)
{
    using Traits = Detail::FunctionTraits<decltype(Method)>;
    static_assert(std::is_base_of_v<typename Traits::Class, C>,
                  "MakeHandler: the target must be an object of the method's class");
    return Traits::HandlerType::template Bind<Method, typename Traits::Class>(target);
}

/// The handler for a free or static function: MakeHandler<&LevelState::OnPauseStatic>().
template <auto Function>
    requires std::is_pointer_v<decltype(Function)>
auto MakeHandler()
{
    using Traits = Detail::FunctionTraits<decltype(Function)>;
    return Traits::HandlerType::template Bind<Function>();
}

} // namespace Game::Core
