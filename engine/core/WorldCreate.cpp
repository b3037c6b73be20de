// Creating objects and cloning hierarchies.
#include "engine/core/World.h"

#include "engine/core/CallGuard.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace Engine::Core {

// Builds game objects and deep-copies hierarchies, with every object going through NewObject,
// which stores it, places it and works out its activity. Both Instantiate overloads open a
// ConstructionScope, let CloneHeld check, copy and remap the subtree, then release the scope so
// the copy wakes complete. A CloneMap filled by CloneTree carries the original-to-copy pairs into
// RemapAll. The scope must be open before CloneHeld runs, because CloneTree writes activeSelf
// without refreshing activity.
GameObject& World::NewObject(std::string name, Transform* parent, bool isTemplate)
{
    if (parent != nullptr && parent->GetGameObject()._dying) {
        Log::Error("(core) '" + name + "' cannot be created under '" + parent->GetGameObject().Name() +
                   "', which is being destroyed; it becomes a root");
        parent = nullptr;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& go = *owned;
    // FreeObject swap-removes by this index, so it must match the slot filled on the next line.
    go._worldIndex = _objects.size();
    _objects.push_back(std::move(owned));
    go._isTemplate = isTemplate || (parent != nullptr && parent->GetGameObject()._isTemplate);
    // Every object made during a hold is listed, children included, since ReleaseConstruction
    // clears the flag only on listed objects. Templates stay inactive without it.
    if (_holdDepth > 0 && !go._isTemplate) {
        go._held = true;
        _heldRoots.emplace_back(go);
    }
    if (parent != nullptr) {
        go._transform->_parent = parent;
        parent->_children.push_back(go._transform);
        go._scene = parent->GetGameObject()._scene;
    } else if (!go._isTemplate) {
        // Template roots join no scene's root list, which keeps them out of VisitObjects and the
        // searches built on it.
        AddRoot(go, TargetScene());
    }
    RefreshActivity(go);
    return go;
}

GameObject& World::CreateGameObject(std::string name, Transform* parent)
{
    return NewObject(std::move(name), parent, false);
}

GameObject& World::CreateTemplate(std::string name) { return NewObject(std::move(name), nullptr, true); }

namespace {
// Runs before anything is copied, so a refusal leaves nothing to undo. Inactive children are
// checked too, and index 0, the Transform, is skipped because CloneTree copies its placement by
// hand.
void CheckClonable(const GameObject& original)
{
    original.VisitHierarchy(
        [](GameObject& go) {
            for (std::size_t i = 1; i < go.ComponentCount(); ++i) {
                const Component& c = go.ComponentAt(i);
                if (c.Type().Clone == nullptr) {
                    throw std::runtime_error("cannot clone '" + go.Name() + "': its component " + c.Type().Name +
                                             " cannot be copied");
                }
            }
            return true;
        },
        true);
}
} // namespace

GameObject& World::CloneTree(const GameObject& original, Transform* parent, CloneMap& copies, bool isRoot)
{
    // Snapshot the whole subtree, pre-order with each object's parent index,
    // before the first copy exists: a copy placed under the original or under
    // one of its descendants must not be met, and cloned again, on the way down.
    std::vector<std::pair<const GameObject*, std::size_t>> sources;
    std::vector<std::pair<const GameObject*, std::size_t>> pending{{&original, 0}};
    while (!pending.empty()) {
        const auto item = pending.back();
        pending.pop_back();
        const std::size_t index = sources.size();
        sources.push_back(item);
        const auto& children = item.first->_transform->_children;
        // Children are pushed in reverse so the stack pops them in order. For A with children B
        // and C, and D under B, sources becomes A:0, B:0, D:1, C:0; a parent always precedes its
        // children, so made[parent index] exists when needed.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            pending.emplace_back(&(*it)->GetGameObject(), index);
        }
    }
    std::vector<Transform*> made;
    made.reserve(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const GameObject& source = *sources[i].first;
        // Passing false turns a template's copy into a scene object, unless the parent is itself a
        // template.
        GameObject& copy = NewObject(source.Name(), i == 0 ? parent : made[sources[i].second], false);
        copy._tag = source._tag;
        copy._layer = source._layer;
        copy._activeSelf = source._activeSelf;
        const Transform& from = *source._transform;
        Transform& to = *copy._transform;
        to._localPosition = from._localPosition;
        to._localRotation = from._localRotation;
        to._localScale = from._localScale;
        to.Invalidate();
        // Registered before any component is cloned, so CloneHeld can find the partial root if a
        // Clone throws.
        copies.Add(source, copy);
        copies.Add(from, to);
        for (std::size_t c = 1; c < source._components.size(); ++c) {
            const Component& component = *source._components[c];
            std::unique_ptr<Component> cloned = component._type->Clone(component);
            // Must precede the move below, which empties cloned.
            copies.Add(component, *cloned);
            copy.Attach(std::move(cloned), *component._type);
        }
        made.push_back(&to);
    }
    GameObject& root = made.front()->GetGameObject();
    if (isRoot) {
        root.SetName(original.Name() + "(Clone)");
    }
    return root;
}

// Needs the finished tree, as a component may refer to an object copied after its own.
void World::RemapAll(GameObject& root, const CloneMap& copies)
{
    root.VisitHierarchy(
        [&](GameObject& go) {
            for (std::size_t i = 1; i < go.ComponentCount(); ++i) {
                Component& c = go.ComponentAt(i);
                // Reference fields declared to the registry follow the clone
                // on their own; hand-written handles go through the override.
                Detail::GuardedCall(c, "RemapReferences", [&] {
                    TypeRegistry::Main().RemapReferences(c, copies);
                    c.RemapReferences(copies);
                });
            }
            return true;
        },
        true);
}

GameObject& World::CloneHeld(const GameObject& original, Transform* parent)
{
    CheckClonable(original);
    CloneMap copies;
    try {
        GameObject& copy = CloneTree(original, parent, copies, true);
        RemapAll(copy, copies);
        return copy;
    } catch (...) {
        // A copy constructor failed half-way: the partial copy never woke,
        // and must not wake now.
        if (Object* partial = copies.CopyOf(original)) {
            // Frees the partial copy at once, so its held handles read absent when the scope
            // releases.
            DestroyObjectNow(static_cast<GameObject&>(*partial));
        }
        throw;
    }
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent)
{
    ConstructionScope hold(*this);
    GameObject& copy = CloneHeld(original, parent);
    // Wakes the copy before returning; inside an outer scope the depth only drops from 2 to 1 and
    // waking waits for that scope.
    hold.Release();
    return copy;
}

GameObject& World::Instantiate(const GameObject& original, const Math::Vec3& position, const Math::Quat& rotation,
                               Transform* parent)
{
    ConstructionScope hold(*this);
    GameObject& copy = CloneHeld(original, parent);
    // Placed before the release so that Awake and OnEnable already see the final position.
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    hold.Release();
    return copy;
}

} // namespace Engine::Core
