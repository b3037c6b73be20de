// Deferred and immediate destruction.
#include "engine/core/World.h"

#include "engine/core/Asset.h"
#include "engine/core/CallGuard.h"

#include <algorithm>
#include <functional>

namespace Engine::Core {

void World::Destroy(Object& object, float delaySeconds)
{
    auto defer = [&](bool& queued) {
        if (delaySeconds > 0) {
            _delayedDestroys.push_back({Handle<Object>(object), _clock.NanosAfter(delaySeconds)});
        } else if (!queued) {
            queued = true;
            _destroyQueue.emplace_back(object);
        }
    };
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        defer(go->_destroyQueued);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c) != nullptr) {
            Log::Error("(core) the Transform of '" + c->GetGameObject().Name() +
                       "' cannot be destroyed alone; destroy the object");
            return;
        }
        defer(c->_destroyQueued);
    } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
        Asset::Destroy(*asset); // at once: see Asset.h
    } else {
        Log::Error("(core) Destroy: '" + object.Name() + "' is neither an object, a component nor an asset");
    }
}

void World::DestroyChildren(Transform& parent)
{
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        Destroy(parent.GetChild(i).GetGameObject());
    }
}

void World::RunDeferredDestroys()
{
    const std::int64_t now = _clock.FrameNanos();
    std::erase_if(_delayedDestroys, [&](const DelayedDestroy& d) {
        if (d.DueNanos > now) {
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

void World::DestroyObjectNow(GameObject& root) { DestroyObjectsNow({&root}); }

void World::DestroyObjectsNow(const std::vector<GameObject*>& roots)
{
    // Every member is marked dying first: nothing can be created under,
    // re-parented into or re-activated in these subtrees while their
    // callbacks run. All callbacks of the batch run before anything is freed,
    // so a teardown callback never meets freed memory through a pointer it
    // kept to another member of the batch (a scene's objects die as one batch).
    std::vector<GameObject*> batch;
    // Pre-order; a subtree another batch member already took is skipped.
    const std::function<void(GameObject&)> collect = [&](GameObject& go) {
        if (go._dying) {
            return;
        }
        go._dying = true;
        batch.push_back(&go);
        for (Transform* child : go._transform->_children) {
            collect(child->GetGameObject());
        }
    };
    for (GameObject* root : roots) {
        collect(*root);
    }
    for (GameObject* go : batch) {
        if (go->_routineCount > 0) {
            _routines.StopAllOn(*go);
        }
        RefreshActivity(*go);
    }
    for (GameObject* go : batch) {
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
    // Detach the top of each dying subtree from what lives on. Roots leave
    // their scene's list in one sweep per scene: a scene of thousands of
    // roots must not pay an erase per root.
    std::vector<Scene*> scenes;
    for (GameObject* go : batch) {
        Transform* parent = go->_transform->_parent;
        if (parent == nullptr) {
            if (go->_scene != nullptr && std::find(scenes.begin(), scenes.end(), go->_scene) == scenes.end()) {
                scenes.push_back(go->_scene);
            }
        } else if (!parent->GetGameObject()._dying) {
            auto& siblings = parent->_children;
            siblings.erase(std::find(siblings.begin(), siblings.end(), go->_transform));
        }
    }
    for (Scene* scene : scenes) {
        std::erase_if(scene->_roots, [](const GameObject* root) { return root->_dying; });
    }
    // Children before parents, so that no freed transform is ever reachable from a live one.
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) {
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
        const std::vector<GameObject*> roots = scene._roots;
        DestroyObjectsNow(roots);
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
