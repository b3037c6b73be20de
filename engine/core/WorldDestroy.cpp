// Deferred and immediate destruction.
#include "engine/core/World.h"

#include "engine/core/Asset.h"
#include "engine/core/CallGuard.h"

#include <algorithm>

namespace Engine::Core {

void World::Destroy(Object& object, float delaySeconds)
{
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (delaySeconds > 0) {
            _delayedDestroys.push_back({Handle<Object>(object), _clock.FrameTime() + delaySeconds});
        } else if (!go->_destroyQueued) {
            go->_destroyQueued = true;
            _destroyQueue.emplace_back(object);
        }
        return;
    }
    if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Log::Error("(core) the Transform of '" + c->GetGameObject().Name() +
                "' cannot be destroyed alone; destroy the object");
            return;
        }
        if (delaySeconds > 0) {
            _delayedDestroys.push_back({Handle<Object>(object), _clock.FrameTime() + delaySeconds});
        } else if (!c->_destroyQueued) {
            c->_destroyQueued = true;
            _destroyQueue.emplace_back(object);
        }
        return;
    }
    if (auto* asset = dynamic_cast<Asset*>(&object)) {
        Asset::Destroy(*asset); // at once: see Asset.h
        return;
    }
    Log::Error("(core) Destroy: '" + object.Name() + "' is neither an object, a component nor an asset");
}

void World::DestroyChildren(Transform& parent)
{
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Destroy(parent.GetChild(i).GetGameObject());
    }
}

void World::RunDeferredDestroys()
{
    const double now = _clock.FrameTime();
    std::erase_if(_delayedDestroys, [&](const DelayedDestroy& d) {
        if (d.DueTime > now) {
            return false;
        }
        if (Object* target = d.Target.Get()) {
            _destroyQueue.emplace_back(*target);
        }
        return true;
    });
    // Index loop: OnDestroy may destroy more, which goes in this same pass.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* target = _destroyQueue[i].Get();
        if (target == nullptr) {
            continue;
        }
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            DestroyObjectNow(*go);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(*c);
        }
    }
    _destroyQueue.clear();
}

namespace {
void CollectPreOrder(GameObject& go, std::vector<GameObject*>& out)
{
    out.push_back(&go);
    for (std::size_t i = 0; i < go.GetTransform().ChildCount(); ++i) {
        CollectPreOrder(go.GetTransform().GetChild(i).GetGameObject(), out);
    }
}
} // namespace

void World::DestroyObjectNow(GameObject& root)
{
    if (root._dying) {
        return;
    }
    // Marked dying first: nothing can be created under, re-parented into or
    // re-activated in this subtree while its callbacks run.
    std::vector<GameObject*> subtree;
    CollectPreOrder(root, subtree);
    for (GameObject* go : subtree) {
        go->_dying = true;
    }
    for (GameObject* go : subtree) {
        if (go->_routineCount > 0) {
            _routines.StopAllOn(*go);
        }
        RefreshActivity(*go);
    }
    for (GameObject* go : subtree) {
        for (std::size_t i = 1; i < go->_components.size(); ++i) {
            Component& c = *go->_components[i];
            c._dying = true;
            if (c._awoken) {
                Detail::GuardedCall(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
            ForEachSystem([&](ISystem& s) { s.OnComponentDestroyed(c); });
        }
        ForEachSystem([&](ISystem& s) { s.OnObjectDestroyed(*go); });
    }
    if (Transform* parent = root._transform->_parent) {
        auto& siblings = parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), root._transform));
    } else {
        RemoveRoot(root);
    }
    // Children first, so that no freed transform is ever reachable from a live one.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        FreeObject(**it);
    }
}

void World::DestroyComponentNow(Component& c)
{
    if (c._dying || c._gameObject->_dying) {
        return;
    }
    GameObject& go = *c._gameObject;
    _routines.StopAll(c);
    // OnDisable first (as when disabled), then OnDestroy.
    c._dying = true;
    if (c._lifeEnabled) {
        c._lifeEnabled = false;
        LeaveLists(c);
        Detail::GuardedCall(c, "OnDisable", [&] { c.OnDisable(); });
        ForEachSystem([&](ISystem& s) { s.OnComponentDisabled(c); });
    }
    if (c._awoken) {
        Detail::GuardedCall(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    ForEachSystem([&](ISystem& s) { s.OnComponentDestroyed(c); });
    auto it = std::find_if(go._components.begin(), go._components.end(),
        [&](const std::unique_ptr<Component>& owned) { return owned.get() == &c; });
    go._components.erase(it);
}

void World::DestroySceneObjects(Scene& scene)
{
    // A callback may create new roots in the dying scene: those go too.
    while (!scene._roots.empty()) {
        DestroyObjectNow(*scene._roots.front());
    }
}

void World::FreeObject(GameObject& go)
{
    const std::size_t index = go._worldIndex;
    // Swap-remove keeps the list dense; nothing depends on its order.
    if (index != _objects.size() - 1) {
        std::swap(_objects[index], _objects.back());
        _objects[index]->_worldIndex = index;
    }
    _objects.pop_back();
}

} // namespace Engine::Core
