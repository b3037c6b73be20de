#pragma once
// ISystem — how an engine subsystem (physics, rendering, input, animation,
// audio) plugs into the frame loop without the core knowing it. Register with
// World::AddSystem; within each phase, hooks run by the systems' Order()
// (FrameOrder.h, ORDER AMONG SYSTEMS), systems of equal order in the order
// they were added, so what one system needs from another does not hang on
// who happened to register first. Every hook is a no-op by default: override
// what you need.
//
// Phase hooks run at the points given in FrameOrder.h. Notifications run
// right after the core changed an object's state, on the main thread, and may
// arrive while the frame loop iterates: record what changed and act in your
// phase hook rather than destroying things from inside a notification.
//
// Deactivation is not a contact end: a physics system must not synthesise
// exit events for an object that is deactivated (game code relies on the
// old contact state surviving a hide-teleport-show).
//
// A system must outlive its World or be removed with RemoveSystem first.
namespace Engine::Core {

/// Where a system's hooks run among the other systems' in every phase,
/// lowest first (FrameOrder.h says what each rank relies on).
enum class SystemOrder : int {
    Input = 100,     ///< input and pointer events, before anything reads actions
    Physics = 200,   ///< the simulation; its debug lines exist once its OnAfterUpdates ran
    Animation = 300, ///< poses, after the frame's updates
    Game = 400,      ///< game-side systems and bridges that read the engine systems above (the default)
    Render = 500,    ///< cameras, billboards and drawing, after everything that moves or adds lines
};

class Component;
class GameObject;
class Scene;
class Transform;

class ISystem {
public:
    virtual ~ISystem() = default;

    /// This system's rank among the others; read once, when it is added.
    virtual SystemOrder Order() const { return SystemOrder::Game; }

    // --- Phase hooks (in frame order) -------------------------------------------
    /// Per physics step, after every FixedUpdate of the step: advance the simulation by stepSeconds.
    virtual void OnPhysicsSimulate(float /*stepSeconds*/) {}
    /// Per physics step, right after the simulation: call contact and trigger callbacks.
    virtual void OnPhysicsContacts() {}
    /// Once per frame before the frame updates: deliver input and pointer events.
    virtual void OnInput() {}
    /// Once per frame after Update and the routines: advance animation by the scaled delta.
    virtual void OnAnimate(float /*deltaSeconds*/) {}
    /// Once per frame after every LateUpdate, before rendering (cameras, billboards, culling).
    virtual void OnAfterUpdates() {}
    /// Once per frame: draw.
    virtual void OnRender() {}
    /// Once per frame, last: after end-of-frame routines, deferred destroys and scene changes.
    virtual void OnFrameEnd() {}

    // --- Notifications ------------------------------------------------------------
    /// A component was attached (before its Awake).
    virtual void OnComponentAdded(Component& /*component*/) {}
    /// A component became active and enabled (after its OnEnable).
    virtual void OnComponentEnabled(Component& /*component*/) {}
    /// A component stopped being active and enabled (after its OnDisable).
    virtual void OnComponentDisabled(Component& /*component*/) {}
    /// A component is about to be freed (after its OnDestroy); drop every reference.
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    /// An object became active in the hierarchy (after its components' OnEnable).
    virtual void OnObjectActivated(GameObject& /*object*/) {}
    /// An object stopped being active in the hierarchy (after its components' OnDisable).
    virtual void OnObjectDeactivated(GameObject& /*object*/) {}
    /// An object is about to be freed (after its components were destroyed).
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    /// An object got a new parent (nullptr: it became a root).
    virtual void OnObjectReparented(GameObject& /*object*/, Transform* /*oldParent*/) {}
    /// A scene finished loading: its objects have had Awake and OnEnable.
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
};

} // namespace Engine::Core
