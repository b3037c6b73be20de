#include "engine/core/World.h"

#include "engine/core/CallGuard.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Core {

namespace {
World* g_current = nullptr;
} // namespace

World::World()
    : _routines(_clock),
      _sceneManager(*this),
      _activeScene(std::make_unique<Scene>("")),
      _persistentScene(std::make_unique<Scene>("DontDestroyOnLoad", Scene::Kind::Persistent))
{
    if (g_current == nullptr) {
        g_current = this;
    }
}

World::~World()
{
    // Teardown is a quit: every live object gets OnDisable and OnDestroy, so
    // components can release what they hold. Templates never woke, so they
    // are only freed.
    DestroySceneObjects(*_activeScene);
    DestroySceneObjects(*_persistentScene);
    while (!_objects.empty()) {
        GameObject& go = *_objects.back();
        DestroyObjectNow(go.GetTransform().Root().GetGameObject());
    }
    _routines.StopEverything();
    if (g_current == this) {
        g_current = nullptr;
    }
}

World& World::Instance()
{
    if (g_current == nullptr) {
        throw std::logic_error("no current World: create one (and MakeCurrent) before using the engine");
    }
    return *g_current;
}

bool World::HasInstance() { return g_current != nullptr; }

void World::MakeCurrent() { g_current = this; }

// --- Systems -------------------------------------------------------------------

void World::AddSystem(ISystem& system)
{
    for (ISystem* s : _systems) {
        if (s == &system) {
            return;
        }
    }
    // After every system of the same or a lower rank. Inserting in the middle
    // while a hook loop runs would call someone twice or skip them, so a
    // system added inside a frame waits at the end until the frame is over.
    if (InFrame()) {
        _systems.push_back(&system);
        return;
    }
    const auto at = std::find_if(_systems.begin(), _systems.end(),
                                 [&](const ISystem* s) { return s != nullptr && s->Order() > system.Order(); });
    _systems.insert(at, &system);
}

void World::SortSystems()
{
    std::erase(_systems, nullptr);
    std::stable_sort(_systems.begin(), _systems.end(),
                     [](const ISystem* a, const ISystem* b) { return a->Order() < b->Order(); });
}

void World::RemoveSystem(ISystem& system)
{
    for (ISystem*& s : _systems) {
        if (s == &system) {
            s = nullptr; // a hole, so that a hook loop running now stays valid
        }
    }
    if (!InFrame()) {
        std::erase(_systems, nullptr);
    }
}

// --- Persistence -------------------------------------------------------------------

void World::DontDestroyOnLoad(GameObject& object)
{
    GameObject& root = object.GetTransform().Root().GetGameObject();
    if (root.IsTemplate()) {
        Log::Error("(core) DontDestroyOnLoad on template '" + root.Name() + "' ignored");
        return;
    }
    if (root.GetScene() == _persistentScene.get()) {
        return;
    }
    RemoveRoot(root);
    AddRoot(root, _persistentScene.get());
}

void World::DontDestroyOnLoad(Component& component) { DontDestroyOnLoad(component.GetGameObject()); }

// --- Application events ----------------------------------------------------------------

template <class F>
void World::SendToActive(F&& call, const char* hookName)
{
    // Collect first: a handler may create, disable or destroy others.
    std::vector<Handle<Component>> targets;
    VisitObjects(
        [&](GameObject& go) {
            for (std::size_t i = 1; i < go._components.size(); ++i) {
                if (go._components[i]->_lifeEnabled) {
                    targets.emplace_back(*go._components[i]);
                }
            }
            return true;
        },
        false);
    for (const auto& handle : targets) {
        Component* c = handle.Get();
        if (c != nullptr && c->_lifeEnabled) {
            Detail::GuardedCall(*c, hookName, [&] { call(*c); });
        }
    }
}

void World::SendApplicationFocus(bool hasFocus)
{
    SendToActive([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); }, "OnApplicationFocus");
}

void World::SendApplicationPause(bool paused)
{
    SendToActive([paused](Component& c) { c.OnApplicationPause(paused); }, "OnApplicationPause");
}

void World::SendApplicationQuit()
{
    SendToActive([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
}

} // namespace Engine::Core
