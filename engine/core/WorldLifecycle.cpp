// Awake / OnEnable / Start / OnDisable bookkeeping: which components are
// live, which lists they are in, and the held-back lifecycle of objects under
// construction.
#include "engine/core/World.h"

#include "engine/core/CallGuard.h"

#include <algorithm>

namespace Engine::Core {

void World::OnComponentAttached(Component& component)
{
    ForEachSystem([&](ISystem& s) { s.OnComponentAdded(component); });
    SyncComponent(component);
}

void World::SyncComponent(Component& c)
{
    GameObject& go = *c._gameObject;
    if (&c == go._transform || c._dying) {
        return;
    }
    if (go._activeInHierarchy && !c._awoken) {
        c._awoken = true;
        Detail::GuardedCall(c, "Awake", [&] { c.Awake(); });
    }
    // Awake (or anything it called) may have changed the object's state: decide afresh.
    const bool wanted = go._activeInHierarchy && c._enabled && !c._dying;
    if (wanted && !c._lifeEnabled) {
        c._lifeEnabled = true;
        EnterList(c);
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.emplace_back(c);
        }
        Detail::GuardedCall(c, "OnEnable", [&] { c.OnEnable(); });
        if (c._lifeEnabled) {
            ForEachSystem([&](ISystem& s) { s.OnComponentEnabled(c); });
        }
    } else if (!wanted && c._lifeEnabled) {
        c._lifeEnabled = false;
        LeaveLists(c);
        Detail::GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
        ForEachSystem([&](ISystem& s) { s.OnComponentDisabled(c); });
    }
}

void World::RefreshActivity(GameObject& go)
{
    const Transform* parent = go._transform->Parent();
    const bool parentActive = parent == nullptr || parent->GetGameObject()._activeInHierarchy;
    const bool active = parentActive && go._activeSelf && !go._held && !go._isTemplate && !go._dying;
    if (active == go._activeInHierarchy) {
        return; // nothing changes below either
    }
    go._activeInHierarchy = active;
    if (!active && go._routineCount > 0) {
        _routines.StopAllOn(go);
    }
    // Index loop: Awake may add components to this object.
    for (std::size_t i = 1; i < go._components.size(); ++i) {
        SyncComponent(*go._components[i]);
    }
    if (go._activeInHierarchy == active) {
        ForEachSystem([&](ISystem& s) {
            if (active) {
                s.OnObjectActivated(go);
            } else {
                s.OnObjectDeactivated(go);
            }
        });
    }
    // Handles: a callback may re-parent children meanwhile; those are refreshed
    // where they went.
    std::vector<Handle<GameObject>> children;
    children.reserve(go._transform->ChildCount());
    for (std::size_t i = 0; i < go._transform->ChildCount(); ++i) {
        children.emplace_back(go._transform->GetChild(i).GetGameObject());
    }
    for (const auto& handle : children) {
        GameObject* child = handle.Get();
        if (child != nullptr && child->_transform->Parent() == go._transform) {
            RefreshActivity(*child);
        }
    }
}

void World::EnterList(Component& c)
{
    const std::uint8_t hooks = c._type->Hooks;
    if (hooks & c_hookUpdate) {
        _updateList.Add(c);
    }
    if (hooks & c_hookFixedUpdate) {
        _fixedUpdateList.Add(c);
    }
    if (hooks & c_hookLateUpdate) {
        _lateUpdateList.Add(c);
    }
}

void World::LeaveLists(Component& c)
{
    _updateList.Remove(c);
    _fixedUpdateList.Remove(c);
    _lateUpdateList.Remove(c);
}

void World::FlushStarts()
{
    // Index loop: a Start may enable further components, which start here too.
    for (std::size_t i = 0; i < _startQueue.size(); ++i) {
        Component* c = _startQueue[i].Get();
        if (c == nullptr) {
            continue;
        }
        c->_startQueued = false;
        // Disabled before its turn: it is queued again when next enabled.
        if (c->_started || !c->_lifeEnabled) {
            continue;
        }
        c->_started = true;
        Detail::GuardedCall(*c, "Start", [c] { c->Start(); });
    }
    _startQueue.clear();
}

void World::NotifyReparented(GameObject& object, Transform* oldParent)
{
    ForEachSystem([&](ISystem& s) { s.OnObjectReparented(object, oldParent); });
}

// --- Scenes of objects ----------------------------------------------------------

void World::SetSceneOfSubtree(GameObject& object, Scene* scene)
{
    object._scene = scene;
    for (Transform* child : object._transform->_children) {
        SetSceneOfSubtree(child->GetGameObject(), scene);
    }
}

void World::AddRoot(GameObject& object, Scene* scene)
{
    SetSceneOfSubtree(object, scene);
    if (scene != nullptr) {
        scene->_roots.push_back(&object);
    }
}

void World::RemoveRoot(GameObject& object)
{
    if (object._scene != nullptr) {
        auto& roots = object._scene->_roots;
        auto it = std::find(roots.begin(), roots.end(), &object);
        if (it != roots.end()) {
            roots.erase(it);
        }
    }
}

Scene* World::TargetScene() const { return _stagingScene != nullptr ? _stagingScene : _activeScene.get(); }

// --- Held construction ---------------------------------------------------------------

World::ConstructionScope::ConstructionScope(World& world) : _world(&world) { _world->HoldConstruction(); }

World::ConstructionScope::~ConstructionScope() { Release(); }

void World::ConstructionScope::Release()
{
    if (_world != nullptr) {
        World* world = std::exchange(_world, nullptr);
        world->ReleaseConstruction();
    }
}

void World::HoldConstruction() { ++_holdDepth; }

void World::ReleaseConstruction()
{
    if (--_holdDepth > 0) {
        return;
    }
    // Release every held object first, then refresh: a root's refresh walks
    // its children, so the whole hierarchy wakes in pre-order.
    std::vector<Handle<GameObject>> held = std::move(_heldRoots);
    _heldRoots.clear();
    for (const auto& handle : held) {
        if (GameObject* go = handle.Get()) {
            go->_held = false;
        }
    }
    for (const auto& handle : held) {
        if (GameObject* go = handle.Get()) {
            RefreshActivity(*go);
        }
    }
}

} // namespace Engine::Core
