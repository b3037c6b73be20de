#pragma once
// Handle<T> — a weak, generational reference to a game object, component or
// asset. It reads absent (false, Get() == nullptr) once the target has been
// destroyed, which raw pointers cannot do. Keep handles, never raw pointers,
// across frames.
//
// Main thread only, like the objects themselves. Cheap to copy (8 bytes).
#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace Engine::Core {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// A handle to obj; a null pointer gives the null handle.
    Handle(const T* obj) : _id(obj != nullptr ? obj->GetHandleId() : HandleId{}) {}
    Handle(const T& obj) : _id(obj.GetHandleId()) {}
    /// Upcast: a Handle<Derived> converts to a Handle<Base>.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _id(other.Id())
    {
    }

    /// The target, or nullptr once it has been destroyed.
    T* Get() const
    {
        Object* obj = Detail::HandleTable::Resolve(_id);
        return obj != nullptr ? static_cast<T*>(obj) : nullptr;
    }
    /// False once the target has been destroyed (or for the null handle).
    explicit operator bool() const { return Get() != nullptr; }
    /// The target; throws when it has been destroyed, rather than crash.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    /// The raw id, for maps and logs.
    HandleId Id() const { return _id; }
    /// Turns this into the null handle.
    void Reset() { _id = {}; }

    /// Same target (also when both are stale handles of the same object).
    template <class U>
    bool operator==(const Handle<U>& other) const
    {
        return _id == other.Id();
    }
    /// `handle == nullptr` asks "is it absent?", true once the target is destroyed.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T& Checked() const
    {
        T* obj = Get();
        if (obj == nullptr) {
            throw std::logic_error("access through a handle to a destroyed object");
        }
        return *obj;
    }

    HandleId _id;
};

/// A handle to obj with its type deduced.
template <class T>
Handle<T> MakeHandle(T& obj)
{
    return Handle<T>(obj);
}

} // namespace Engine::Core

template <class T>
struct std::hash<Engine::Core::Handle<T>> {
    std::size_t operator()(const Engine::Core::Handle<T>& h) const noexcept
    {
        return (static_cast<std::size_t>(h.Id().Index) << 32) ^ h.Id().Generation;
    }
};
