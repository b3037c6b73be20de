#pragma once
// Game::Core::LifetimeRef — "is the object a handler was bound to still alive?"
//
// A subscriber that is destroyed without unsubscribing leaves its handler in
// the list it joined. Calling that handler would run a method on freed memory,
// so every handler carries a LifetimeRef of its target and the lists skip the
// dead ones. Objects that can report their lifetime:
//   - engine objects (components, game objects): their handle slot says so,
//     exactly as a Handle<T> to them would;
//   - plain objects deriving from LifetimeTracked: a token dies with them.
// Objects that cannot report it are assumed alive; they must unsubscribe
// before they die, as every subscriber of the game does anyway.
//
// Asking never allocates: a handle check is a table read, a token check one
// atomic load (the token is a shared_ptr only its owner holds; refs are
// weak_ptrs). Main thread only.
#include "engine/core/HandleTable.h"
#include "engine/core/Object.h"

#include <memory>

namespace Game::Core {

/// A weak view on an object's lifetime; a default one is always alive.
class LifetimeRef {
public:
    LifetimeRef() = default;
    /// A ref that turns dead when the token's last owner lets it go.
    explicit LifetimeRef(std::weak_ptr<const void> token) : _token(std::move(token)), _kind(Kind::Token) {}
    /// A ref that turns dead when the engine object behind the handle slot goes.
    explicit LifetimeRef(Engine::Core::HandleId handle) : _handle(handle), _kind(Kind::Handle) {}

    /// False once the tracked object has been destroyed.
    bool IsAlive() const
    {
        switch (_kind) {
        case Kind::Token:
            return !_token.expired();
        case Kind::Handle:
            return Engine::Core::Detail::HandleTable::Resolve(_handle) != nullptr;
        case Kind::Untracked:
            break;
        }
        return true;
    }

private:
    enum class Kind : unsigned char { Untracked, Token, Handle };

    std::weak_ptr<const void> _token;
    Engine::Core::HandleId _handle;
    Kind _kind = Kind::Untracked;
};

/// Base for plain objects whose handlers should be skipped after they die.
class LifetimeTracked {
public:
    /// A ref that turns dead when this object is destroyed.
    LifetimeRef Lifetime() const { return LifetimeRef(_token); }

protected:
    LifetimeTracked() = default;
    // A copy is a new object with a life of its own.
    LifetimeTracked(const LifetimeTracked&) : LifetimeTracked() {}
    LifetimeTracked& operator=(const LifetimeTracked&) { return *this; }
    ~LifetimeTracked() = default;

private:
    std::shared_ptr<const void> _token = std::make_shared<char>(0);
};

/// The lifetime of a LifetimeTracked object.
inline LifetimeRef LifetimeOf(const LifetimeTracked* target)
{
    return target != nullptr ? target->Lifetime() : LifetimeRef();
}

/// The lifetime of an engine object (component, game object, asset).
inline LifetimeRef LifetimeOf(const Engine::Core::Object* target)
{
    return target != nullptr ? LifetimeRef(target->GetHandleId()) : LifetimeRef();
}

/// Objects that cannot tell their lifetime are taken as alive.
inline LifetimeRef LifetimeOf(const void*) { return LifetimeRef(); }

} // namespace Game::Core
