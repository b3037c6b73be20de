#pragma once
// Component — the base of every behaviour attached to a game object. The
// engine calls the virtual hooks below in the documented lifecycle and frame
// order (see FrameOrder.h); each hook is a no-op by default, and a class that
// does not override Update/FixedUpdate/LateUpdate costs nothing per frame.
//
// Components are created only through GameObject::AddComponent<T>() (or by
// cloning); the game object owns them. Their constructor runs before they
// belong to an object: anything that needs the object or the scene goes in
// Awake. Keep Handle<T> to other components, never raw pointers.
//
// Main thread only.
#include "engine/core/CloneMap.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    ~Component() override;

    // --- Lifecycle hooks (see FrameOrder.h for when each runs) ---------------
    /// Once, when the object is first active (at once inside AddComponent or
    /// Instantiate on an active object), even if the component is disabled.
    virtual void Awake() {}
    /// Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, before the component's first FixedUpdate, Update or LateUpdate.
    virtual void Start() {}
    /// Every frame while active and enabled.
    virtual void Update() {}
    /// Every physics step while active and enabled.
    virtual void FixedUpdate() {}
    /// Every frame after all Updates, routines and animation.
    virtual void LateUpdate() {}
    /// Each time the component stops being active and enabled (also before OnDestroy).
    virtual void OnDisable() {}
    /// Once, when the component or its object is destroyed, if Awake ran.
    virtual void OnDestroy() {}

    // --- Application events (sent to active and enabled components) ---------
    /// The application gained (true) or lost (false) input focus.
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// The application was paused (true) or resumed (false) by the platform.
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The application is about to quit.
    virtual void OnApplicationQuit() {}

    // --- Enabled flag (separate from the object's activity) -----------------
    /// The component's own enabled flag.
    bool Enabled() const { return _enabled; }
    /// Sets the flag; OnEnable/OnDisable run at once when the object is active.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy (the hooks are running).
    bool IsActiveAndEnabled() const { return _lifeEnabled; }

    // --- Owner -------------------------------------------------------------
    /// The name of its game object: a component has no name of its own.
    const std::string& Name() const override;
    /// Renames its game object.
    void SetName(std::string name) override;
    /// The object this component is attached to.
    GameObject& GetGameObject() const { return *_gameObject; }
    /// The transform of that object.
    Transform& GetTransform() const;
    /// The world the object lives in.
    World& GetWorld() const;
    /// What the engine knows about this component's class.
    const ComponentType& Type() const { return *_type; }

    // --- Finding (forwarded to the game object) ------------------------------
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // --- Routines (die when the object is deactivated or destroyed) ----------
    /// Starts a routine hosted here; it runs at once up to its first wait.
    /// Refused (logged, null handle) when the object is not active or the
    /// component is being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Same, with a name that StopRoutine(name) can stop it by.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    /// Stops one routine; stale handles are ignored.
    void StopRoutine(RoutineHandle routine);
    /// Stops every routine hosted here that was started with this name.
    void StopRoutine(std::string_view name);
    /// Stops every routine hosted here.
    void StopAllRoutines();

protected:
    Component() = default;
    /// Copy for Instantiate: same settings and enabled flag, no owner yet.
    Component(const Component& other);

    /// Called on each copy after a whole hierarchy was cloned, so that handles
    /// into the cloned hierarchy can be pointed at the copies (see CloneMap).
    /// Fields registered with the TypeRegistry are remapped before this call;
    /// override it only for handles the registry does not know.
    virtual void RemapReferences(const CloneMap& /*copies*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class HotList;

    GameObject* _gameObject = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _awoken = false;      // Awake has run
    bool _lifeEnabled = false; // OnEnable ran last (member of the hot lists)
    bool _started = false;     // Start has run
    bool _startQueued = false; // waiting in the start queue
    bool _destroyQueued = false;
    bool _dying = false;                       // being destroyed right now
    std::int32_t _listSlots[3] = {-1, -1, -1}; // index in each hot list
};

} // namespace Engine::Core

// The template members above need the complete GameObject.
#include "engine/core/GameObject.h"
