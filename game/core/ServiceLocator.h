#pragma once
// Game::Core::ServiceLocator — the registry of managers keyed by type.
//
// GameCore owns one for the life of the application and hands it to the game
// state machine. The level state registers a fresh ScoreManager before its
// scene loads and unregisters (disposes) it when the level is left; the
// level's components fetch it with Get.
//
// Keys are the exact type named by the caller: a manager registered as
// ScoreManager is not found as a base class or interface, nor the other way
// round. Managers are shared: a caller that keeps what Get returned keeps a
// valid object after UnRegister, which disposes the manager but frees it
// only when the last holder lets go.
//
// Disposing: a manager is disposed when it derives from IDisposable (checked
// on the object itself, so a manager registered under an interface counts).
// Failures follow the game's rules: double registration and removal of an
// absent manager only log; a missing manager in Get throws
// ManagerNotRegisteredError, which callers that can do without it catch.
//
// Main thread only; no locking.
#include "game/core/Disposable.h"
#include "game/core/TypeKey.h"
#include "game/core/TypeName.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Game::Core {

/// Thrown by Get for a type that is neither registered nor lazily registered.
class ManagerNotRegisteredError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ServiceLocator final : public IDisposable {
public:
    ServiceLocator() = default;
    /// Disposes whatever is still registered.
    ~ServiceLocator() override;
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // --- Registering --------------------------------------------------------
    /// Stores the manager under T; a null manager is logged and stored too.
    /// A T already registered is logged and left unchanged.
    template <class T>
    void RegisterNew(std::shared_ptr<T> manager);

    /// Records that T, when first asked for, is created as a TConcrete with its
    /// default constructor; an existing lazy entry for T stays unchanged.
    template <class T, class TConcrete>
    void RegisterLazy();

    /// Keeps an object that can not be looked up but is disposed with the
    /// locator; an object already kept is not added again.
    template <class T>
    void RegisterHidden(std::shared_ptr<T> object);

    /// Disposes and removes the manager registered under T (a lazy entry stays).
    template <class T>
    void UnRegister();

    // --- Looking up ---------------------------------------------------------
    /// The manager registered under T (null if null was registered), created
    /// now from its lazy entry if needed; throws ManagerNotRegisteredError.
    template <class T>
    std::shared_ptr<T> Get();

    // --- Ending -------------------------------------------------------------
    /// Disposes every registered manager in registration order, then the
    /// hidden objects in order, then forgets all entries. Leaves the locator usable.
    void Dispose() override;

private:
    struct Entry {
        TypeKey type;
        std::shared_ptr<void> object;
        IDisposable* disposable;
    };
    struct LazyEntry {
        TypeKey type;
        std::function<Entry()> create;
    };

    template <class T>
    static Entry MakeEntry(TypeKey type, std::shared_ptr<T> object)
    {
        IDisposable* disposable = nullptr;
        if constexpr (std::is_base_of_v<IDisposable, T>) {
            disposable = object.get();
        } else if constexpr (std::is_polymorphic_v<T>) {
            disposable = dynamic_cast<IDisposable*>(object.get());
        }
        return Entry{type, std::shared_ptr<void>(std::move(object)), disposable};
    }

    template <class T>
    static const void* Identity(T* object)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }

    Entry* FindRegistered(TypeKey type);
    const LazyEntry* FindLazy(TypeKey type) const;
    void AddRegistered(Entry entry, const std::string& typeName);
    void AddHidden(Entry entry, const void* identity);
    void RemoveRegistered(TypeKey type, const std::string& typeName);
    [[noreturn]] static void ThrowNotRegistered(const std::string& typeName);

    std::vector<LazyEntry> _managersType;
    std::vector<Entry> _instantiatedManagers;
    std::vector<std::pair<Entry, const void*>> _hiddenManagers;
};

template <class T>
void ServiceLocator::RegisterNew(std::shared_ptr<T> manager)
{
    AddRegistered(MakeEntry(TypeKeyOf<T>(), std::move(manager)), TypeName<T>());
}

template <class T, class TConcrete>
void ServiceLocator::RegisterLazy()
{
    static_assert(std::is_base_of_v<T, TConcrete> || std::is_same_v<T, TConcrete>,
                  "RegisterLazy: the concrete type must be T or derive from it");
    static_assert(std::is_default_constructible_v<TConcrete>,
                  "RegisterLazy: the concrete type needs a parameterless constructor");
    constexpr TypeKey type = TypeKeyOf<T>();
    if (FindLazy(type) != nullptr) {
        return;
    }
    _managersType.push_back(LazyEntry{type, [type] {
                                          std::shared_ptr<TConcrete> created = std::make_shared<TConcrete>();
                                          Entry entry = MakeEntry(type, created);
                                          // Stored as a T so that Get's cast back to T is exact.
                                          entry.object = std::shared_ptr<void>(std::shared_ptr<T>(std::move(created)));
                                          return entry;
                                      }});
}

template <class T>
void ServiceLocator::RegisterHidden(std::shared_ptr<T> object)
{
    const void* identity = Identity(object.get());
    AddHidden(MakeEntry(TypeKeyOf<T>(), std::move(object)), identity);
}

template <class T>
void ServiceLocator::UnRegister()
{
    RemoveRegistered(TypeKeyOf<T>(), TypeName<T>());
}

template <class T>
std::shared_ptr<T> ServiceLocator::Get()
{
    constexpr TypeKey type = TypeKeyOf<T>();
    if (Entry* found = FindRegistered(type)) {
        return std::static_pointer_cast<T>(found->object);
    }
    const LazyEntry* lazy = FindLazy(type);
    if (lazy == nullptr) {
        ThrowNotRegistered(TypeName<T>());
    }
    // A copy: the constructor may register more lazy entries and move the list.
    const auto create = lazy->create;
    _instantiatedManagers.push_back(create());
    return std::static_pointer_cast<T>(_instantiatedManagers.back().object);
}

} // namespace Game::Core
