#pragma once
// World — owns every game object, the scenes, the clock, the routines and the
// registered systems, and runs the frame loop (FrameOrder.h gives the order).
//
// One World is current at a time and is reachable with World::Instance(): the
// game finds objects by type from anywhere. The first World made becomes
// current; tests make their own and call MakeCurrent(). Objects can be created
// and routines started before any scene is loaded (they belong to the boot
// scene until the first load replaces it, unless marked DontDestroyOnLoad).
//
// Main thread only, except MainThread().Post.
#include "engine/core/GameObject.h"
#include "engine/core/HotList.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/math/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Core {

/// Where the frame loop is; see FrameOrder.h.
enum class FramePhase : std::uint8_t {
    Idle,
    Physics,
    Input,
    Update,
    Routines,
    Animation,
    LateUpdate,
    Render,
    EndOfFrame,
    Destroy,
    SceneChange
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- The current world --------------------------------------------------------
    /// The current world; throws std::logic_error when there is none.
    static World& Instance();
    /// True when a world is current.
    static bool HasInstance();
    /// Makes this the current world.
    void MakeCurrent();

    // --- Creating -----------------------------------------------------------------------
    /// A new active, empty object: a root of the active scene, or a child of parent
    /// (keeping identity local placement).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    /// A new template (prefab) root: never active, never found, only cloned.
    /// Children created under it are template objects too.
    GameObject& CreateTemplate(std::string name);
    /// Clones original and its subtree (template or scene object). The copy's
    /// root is named original's name + "(Clone)", keeps the original's local
    /// placement under parent (or at the scene root) and its activeSelf. If it
    /// is active, every copied component gets Awake and OnEnable before this
    /// returns, with the parent already set; otherwise creation waits for
    /// activation. Throws std::runtime_error when a component cannot be copied.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    /// Same, then placed at world position and rotation.
    GameObject& Instantiate(const GameObject& original, const Math::Vec3& position, const Math::Quat& rotation,
                            Transform* parent = nullptr);
    /// Clones the object of a component and returns the matching component of the copy.
    template <class T>
        requires std::is_base_of_v<Component, T>
    T& Instantiate(const T& component, Transform* parent = nullptr);

    /// Holds back Awake/OnEnable of objects created while it lives; on release
    /// the held objects get them in hierarchy order. Loaders use it so that a
    /// component's fields are set before its Awake.
    class ConstructionScope {
    public:
        explicit ConstructionScope(World& world);
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        /// Runs the held lifecycle now (the destructor does it otherwise).
        void Release();

    private:
        World* _world;
    };

    // --- Destroying ------------------------------------------------------------------------
    /// Destroys a game object (with its subtree) or a component at the end of
    /// the frame, or delaySeconds of scaled game time later. Until then the
    /// target lives on and keeps getting its calls; afterwards every handle to
    /// it reads absent. A Transform cannot be destroyed alone (logged). An
    /// asset is destroyed at once (Asset.h).
    void Destroy(Object& object, float delaySeconds = 0);
    /// Destroys every child of parent (at the end of the frame).
    void DestroyChildren(Transform& parent);
    /// Moves object's root and its whole subtree to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);
    /// Same for the object a component is on.
    void DontDestroyOnLoad(Component& component);

    // --- Finding -------------------------------------------------------------------------------
    /// The first T in the loaded scenes (then the persistent scene), hierarchy pre-order.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    /// Every T in the loaded scenes (then the persistent scene), hierarchy pre-order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    /// Calls visit(GameObject&) for every scene object in that order; return false to skip children.
    template <class F>
    void VisitObjects(F&& visit, bool includeInactive = false) const;
    /// Number of live objects, templates included.
    std::size_t ObjectCount() const { return _objects.size(); }

    // --- Frame loop -------------------------------------------------------------------------------
    /// Runs one frame of real length deltaSeconds (see FrameOrder.h).
    void Frame(double deltaSeconds);
    /// Where the frame loop is now.
    FramePhase Phase() const { return _phase; }
    /// True inside Frame().
    bool InFrame() const { return _phase != FramePhase::Idle; }

    // --- Subsystems ---------------------------------------------------------------------------------
    /// Registers a system; hooks run by ISystem::Order(), then registration order.
    void AddSystem(ISystem& system);
    /// Unregisters a system (safe inside a hook).
    void RemoveSystem(ISystem& system);
    /// The clock (also reachable through Time).
    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    /// The routines of this world.
    RoutineScheduler& Routines() { return _routines; }
    /// Scene loading and queries.
    SceneManager& Scenes() { return _sceneManager; }
    /// Work posted from other threads; drained every frame before the updates.
    MainThreadQueue& MainThread() { return _mainThread; }

    // --- Application events (fed by the platform layer) -------------------------------------------
    /// Sends OnApplicationFocus to every active and enabled component.
    void SendApplicationFocus(bool hasFocus);
    /// Sends OnApplicationPause to every active and enabled component.
    void SendApplicationPause(bool paused);
    /// Sends OnApplicationQuit to every active and enabled component.
    void SendApplicationQuit();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneManager;
    friend class ConstructionScope;

    struct DelayedDestroy {
        Handle<Object> Target;
        std::int64_t DueNanos; // game-clock nanoseconds
    };

    // Lifecycle (WorldLifecycle.cpp)
    void OnComponentAttached(Component& component);
    void SyncComponent(Component& component);
    void RefreshActivity(GameObject& object);
    void EnterList(Component& component);
    void LeaveLists(Component& component);
    void FlushStarts();
    void NotifyReparented(GameObject& object, Transform* oldParent);
    void SetSceneOfSubtree(GameObject& object, Scene* scene);
    void AddRoot(GameObject& object, Scene* scene);
    void RemoveRoot(GameObject& object);
    Scene* TargetScene() const;
    void HoldConstruction();
    void ReleaseConstruction();

    // Creation and cloning (WorldCreate.cpp)
    GameObject& NewObject(std::string name, Transform* parent, bool isTemplate);
    GameObject& CloneTree(const GameObject& original, Transform* parent, CloneMap& copies, bool isRoot);
    static void RemapAll(GameObject& root, const CloneMap& copies);
    GameObject& CloneHeld(const GameObject& original, Transform* parent);

    // Destruction (WorldDestroy.cpp)
    void RunDeferredDestroys();
    void DestroyObjectNow(GameObject& object);
    void DestroyObjectsNow(const std::vector<GameObject*>& roots);
    void DestroyComponentNow(Component& component);
    void DestroySceneObjects(Scene& scene);
    void FreeObject(GameObject& object);

    // Frame (WorldFrame.cpp)
    void RunPhysicsPhase();
    template <class F>
    void ForEachSystem(F&& call);
    /// Drops holes and puts systems added during a frame in their place.
    void SortSystems();
    template <class F>
    void SendToActive(F&& call, const char* hookName);

    Clock _clock;
    RoutineScheduler _routines;
    SceneManager _sceneManager;
    MainThreadQueue _mainThread;
    std::vector<ISystem*> _systems; ///< by Order(), then registration; holes while a frame runs

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    Scene* _stagingScene = nullptr;
    std::vector<Handle<GameObject>> _heldRoots;
    int _holdDepth = 0;

    HotList _updateList{0};
    HotList _fixedUpdateList{1};
    HotList _lateUpdateList{2};
    std::vector<Handle<Component>> _startQueue;
    std::vector<Handle<Object>> _destroyQueue;
    std::vector<DelayedDestroy> _delayedDestroys;

    FramePhase _phase = FramePhase::Idle;
};

// --- Template members ----------------------------------------------------------

template <class F>
void World::ForEachSystem(F&& call)
{
    // Index loop with holes: systems may be added or removed by a hook.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (ISystem* system = _systems[i]) {
            call(*system);
        }
    }
}

template <class F>
void World::VisitObjects(F&& visit, bool includeInactive) const
{
    auto visitScene = [&](const Scene* scene) {
        if (scene == nullptr) {
            return;
        }
        // Index loop: visitors may create objects (never free them: destroy is deferred).
        for (std::size_t i = 0; i < scene->Roots().size(); ++i) {
            scene->Roots()[i]->VisitHierarchy(visit, includeInactive);
        }
    };
    visitScene(_activeScene.get());
    visitScene(_persistentScene.get());
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const
{
    return Detail::FirstComponentOf<T>([&](auto&& visit) { VisitObjects(visit, includeInactive); });
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const
{
    return Detail::AllComponentsOf<T>([&](auto&& visit) { VisitObjects(visit, includeInactive); });
}

template <class T>
    requires std::is_base_of_v<Component, T>
T& World::Instantiate(const T& component, Transform* parent)
{
    const GameObject& original = component.GetGameObject();
    std::size_t index = 0;
    while (&original.ComponentAt(index) != &component) {
        ++index;
    }
    GameObject& copy = Instantiate(original, parent);
    return static_cast<T&>(copy.ComponentAt(index));
}

} // namespace Engine::Core
