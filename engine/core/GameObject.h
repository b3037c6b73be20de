#pragma once
// GameObject — an object in a scene (or a template): a name, one tag, one
// layer, an active flag, a Transform and a list of components.
//
// Created and owned by the World (World::CreateGameObject, Instantiate);
// destroyed through World::Destroy, which takes effect at the end of the
// frame. Reach objects across frames through Handle<GameObject>.
//
// Activity. ActiveSelf is the object's own flag; ActiveInHierarchy also needs
// every ancestor active. Only objects active in the hierarchy run hooks:
// SetActive(false) disables their components and stops the routines hosted on
// them; SetActive(true) enables them again (and runs Awake the first time).
//
// Finding. Searches among children are depth first, pre-order, self first,
// following the children's order; by default they skip objects that are not
// active in the hierarchy.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Core {

class Scene;
class Transform;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    // --- Tag and layer -----------------------------------------------------
    /// The one tag ("Player", "Ground", ...); empty when untagged.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// True when the tag equals tag.
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    /// Layer 0..31, used as the bit index in 32-bit layer masks.
    int Layer() const { return _layer; }
    /// Sets the layer; throws std::out_of_range outside 0..31.
    void SetLayer(int layer);

    // --- Activity --------------------------------------------------------------
    /// The object's own active flag.
    bool ActiveSelf() const { return _activeSelf; }
    /// Active and every ancestor active (hooks run only then).
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Sets the own flag; runs OnEnable/OnDisable (and first-time Awake) in
    /// the subtree at once.
    void SetActive(bool active);

    // --- Placement and identity -------------------------------------------------
    /// The object's transform.
    Transform& GetTransform() const { return *_transform; }
    /// A weak reference to this object.
    Handle<GameObject> GetHandle() const { return Handle<GameObject>(*this); }
    /// The world that owns this object.
    World& GetWorld() const { return *_world; }
    /// The scene the object belongs to (the persistent scene for survivors);
    /// nullptr for templates.
    Scene* GetScene() const { return _scene; }
    /// True for template (prefab) objects: never active, never found, only cloned.
    bool IsTemplate() const { return _isTemplate; }
    /// True once Destroy was requested for it (it still lives until the end of the frame).
    bool IsDestroyQueued() const { return _destroyQueued; }

    // --- Components -----------------------------------------------------------
    /// Adds a component built from args. On an active object it gets Awake and
    /// (if enabled) OnEnable before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// The first component of type T (or derived), or nullptr.
    template <class T>
    T* GetComponent() const;
    /// All components of type T (or derived), in order.
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first T on this object or a descendant, pre-order, self first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T on this object and its descendants, pre-order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first T on this object or an ancestor, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// Number of components, the Transform included (it is always index 0).
    std::size_t ComponentCount() const { return _components.size(); }
    /// The i-th component.
    Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

    /// Calls visit(GameObject&) for this object and every descendant, pre-order.
    /// visit returns false to skip an object's children.
    template <class F>
    void VisitHierarchy(F&& visit, bool includeInactive) const;

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class RoutineScheduler;

    GameObject(World& world, std::string name);
    GameObject* ParentObject() const;
    std::size_t ChildObjectCount() const;
    GameObject& ChildObject(std::size_t index) const;
    Component& Attach(std::unique_ptr<Component> component, const ComponentType& type);

    World* _world;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag;
    Scene* _scene = nullptr;
    std::size_t _worldIndex = 0; // position in the World's object list
    int _layer = 0;
    int _routineCount = 0; // routines hosted on its components
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _held = false; // under construction: lifecycle waits for release
    bool _isTemplate = false;
    bool _destroyQueued = false;
    bool _dying = false; // being destroyed right now
};

// --- Template members ------------------------------------------------------

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its one Transform");
    auto component = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    T& ref = *component;
    Attach(std::move(component), ComponentType::Of<T>());
    return ref;
}

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& c : _components) {
        if (auto* found = dynamic_cast<T*>(c.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> result;
    for (const auto& c : _components) {
        if (auto* found = dynamic_cast<T*>(c.get())) {
            result.push_back(found);
        }
    }
    return result;
}

namespace Detail {
/// The first T met by a walk over objects (walk(visitor) calls visitor(GameObject&)).
template <class T, class Walk>
T* FirstComponentOf(Walk&& walk)
{
    T* result = nullptr;
    walk([&](GameObject& go) {
        if (result == nullptr) {
            result = go.GetComponent<T>();
        }
        return result == nullptr;
    });
    return result;
}

/// Every T met by a walk over objects, in walk order.
template <class T, class Walk>
std::vector<T*> AllComponentsOf(Walk&& walk)
{
    std::vector<T*> result;
    walk([&](GameObject& go) {
        for (T* found : go.GetComponents<T>()) {
            result.push_back(found);
        }
        return true;
    });
    return result;
}
} // namespace Detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    return Detail::FirstComponentOf<T>([&](auto&& visit) { VisitHierarchy(visit, includeInactive); });
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    return Detail::AllComponentsOf<T>([&](auto&& visit) { VisitHierarchy(visit, includeInactive); });
}

template <class T>
T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const
{
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const
{
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

template <class F>
void GameObject::VisitHierarchy(F&& visit, bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    auto& self = const_cast<GameObject&>(*this);
    if (!visit(self)) {
        return;
    }
    // Index loop: a visitor may add children; it never removes them (destroy is deferred).
    for (std::size_t i = 0; i < ChildObjectCount(); ++i) {
        ChildObject(i).VisitHierarchy(visit, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const GameObject* go = this; go != nullptr; go = go->ParentObject()) {
        if (!includeInactive && !go->_activeInHierarchy) {
            continue;
        }
        if (auto* found = go->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine::Core

// Callers of GetTransform() want the complete Transform.
#include "engine/core/Transform.h"
