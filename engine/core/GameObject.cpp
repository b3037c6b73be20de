/*
 * Builds an object around its Transform and hands activity changes and new components to the
 * World, which runs the lifecycle hooks. The hierarchy itself is kept by the Transforms, so parent
 * and child objects are reached through them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

#include <stdexcept>

namespace Engine::Core {

GameObject::GameObject(World& world, std::string name) : Object(std::move(name)), _world(&world)
{
    // Added without Attach, so OnComponentAttached is not called for it; being first, it takes
    // index 0.
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    transform->_gameObject = this;
    transform->_type = &ComponentType::Of<Transform>();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31) {
        throw std::out_of_range("layer " + std::to_string(layer) + " of '" + Name() + "' is outside 0..31");
    }
    _layer = layer;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    _world->RefreshActivity(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type)
{
    Component& ref = *component;
    ref._gameObject = this;
    ref._type = &type;
    _components.push_back(std::move(component));
    // Owner, type and list entry are set before this call because Awake and OnEnable may run
    // inside it.
    _world->OnComponentAttached(ref);
    return ref;
}

GameObject* GameObject::ParentObject() const
{
    Transform* parent = _transform->Parent();
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

std::size_t GameObject::ChildObjectCount() const { return _transform->ChildCount(); }

GameObject& GameObject::ChildObject(std::size_t index) const { return _transform->GetChild(index).GetGameObject(); }

} // namespace Engine::Core
