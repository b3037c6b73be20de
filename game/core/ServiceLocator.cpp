/*
 * Searches and edits the locator's lists for the templates in the header, which supply the type
 * key and a type-erased Entry. Registered managers and lazy entries are found by linear search on
 * the key, hidden objects by address. Removal and Dispose first detach entries from the lists,
 * then dispose the objects.
 */
#include "game/core/ServiceLocator.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Game::Core {
namespace {
constexpr const char* c_tag = "(ServiceLocator) ";
} // namespace

using Engine::Core::Log;

ServiceLocator::~ServiceLocator() { Dispose(); }

ServiceLocator::Entry* ServiceLocator::FindRegistered(TypeKey type)
{
    const auto it = std::find_if(_instantiatedManagers.begin(), _instantiatedManagers.end(),
                                 [type](const Entry& e) { return e.type == type; });
    // Points into the vector, so it is good only until the next insertion or removal.
    return it != _instantiatedManagers.end() ? &*it : nullptr;
}

const ServiceLocator::LazyEntry* ServiceLocator::FindLazy(TypeKey type) const
{
    const auto it =
        std::find_if(_managersType.begin(), _managersType.end(), [type](const LazyEntry& e) { return e.type == type; });
    return it != _managersType.end() ? &*it : nullptr;
}

void ServiceLocator::AddRegistered(Entry entry, const std::string& typeName)
{
    // No return here: unless the type is taken, the null is stored, and a later Get returns null
    // instead of throwing.
    if (entry.object == nullptr) {
        Log::Error(std::string(c_tag) + "Manager is Null, need to create new  instance");
    }
    if (FindRegistered(entry.type) != nullptr) {
        Log::Error(std::string(c_tag) + "Manager already registered! " + typeName);
        return;
    }
    _instantiatedManagers.push_back(std::move(entry));
}

void ServiceLocator::AddHidden(Entry entry, const void* identity)
{
    // For polymorphic types identity is the address of the whole object, so one object hidden
    // under two interfaces is kept once.
    const bool known = std::any_of(_hiddenManagers.begin(), _hiddenManagers.end(),
                                   [identity](const auto& hidden) { return hidden.second == identity; });
    if (!known) {
        _hiddenManagers.emplace_back(std::move(entry), identity);
    }
}

void ServiceLocator::RemoveRegistered(TypeKey type, const std::string& typeName)
{
    const auto it = std::find_if(_instantiatedManagers.begin(), _instantiatedManagers.end(),
                                 [type](const Entry& e) { return e.type == type; });
    if (it == _instantiatedManagers.end()) {
        Log::Error(std::string(c_tag) + "Manager not exist! " + typeName);
        return;
    }
    // Taken out before it is disposed, so that a Dispose that reaches back
    // into the locator finds it gone rather than disposing it twice.
    Entry removed = std::move(*it);
    _instantiatedManagers.erase(it);
    if (removed.disposable != nullptr) {
        removed.disposable->Dispose();
    }
}

void ServiceLocator::ThrowNotRegistered(const std::string& typeName)
{
    throw ManagerNotRegisteredError("Manager " + typeName + " not registered");
}

void ServiceLocator::Dispose()
{
    // Moved out first for the same reason as in RemoveRegistered.
    auto managers = std::move(_instantiatedManagers);
    auto hidden = std::move(_hiddenManagers);
    _instantiatedManagers.clear();
    _hiddenManagers.clear();
    // Lazy entries go too, so Get throws for such a type until it is registered again.
    _managersType.clear();
    // The local lists hold their objects until the function ends, so a later Dispose can still use
    // an earlier manager. One registered meanwhile lands in the emptied member list and stays.
    for (Entry& manager : managers) {
        if (manager.disposable != nullptr) {
            manager.disposable->Dispose();
        }
    }
    for (auto& [object, identity] : hidden) {
        if (object.disposable != nullptr) {
            object.disposable->Dispose();
        }
    }
}

} // namespace Game::Core
