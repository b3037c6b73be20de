#pragma once
// Asset — the base of data assets (tuning settings, catalogues, task sets):
// one shared, mutable instance per loaded asset, which every user and every
// reference in a data file gets. State written into it at run time (the
// rider's live speed) lives as long as the asset stays loaded.
//
// The owner (Resources) drives the lifecycle: RunStart once the fields are
// read, RunStop when unloading. Hooks, each a no-op by default:
//   Awake      the asset came to life; a singleton asset that finds another
//              instance alive destroys itself here (Destroy(*this)) and the
//              first one stays;
//   OnEnable   loaded (after Awake), or enabled again;
//   OnDisable  unloaded or destroyed (reset run-time state here);
//   OnDestroy  destroyed; handles to it read absent from then on.
//
// Unlike game objects, an asset is destroyed at once, not at the end of the
// frame: no frame loop iterates assets, and assets exist before any World.
// Its memory stays with its owner, which drops it once it sees IsDestroyed().
//
// Main thread only.
#include "engine/core/Object.h"

#include <string>

namespace Engine::Core {

class Asset : public Object {
public:
    // --- Hooks -----------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // --- State -------------------------------------------------------------------
    /// True between OnEnable and OnDisable.
    bool IsEnabled() const { return _enabled; }

    // --- Driven by the owner -----------------------------------------------------------
    /// Awake, then OnEnable unless Awake destroyed the asset. Runs once.
    void RunStart();
    /// OnDisable if enabled (unloading, or disabling without destroying).
    void RunStop();
    /// OnEnable again after RunStop.
    void RunEnable();
    /// Destroys the asset at once: OnDisable if enabled, then OnDestroy; every
    /// handle to it reads absent afterwards. A second call does nothing.
    static void Destroy(Asset& asset);

protected:
    explicit Asset(std::string name = {}) : Object(std::move(name)) {}
    Asset(const Asset& other) : Object(other) {}

private:
    bool _started = false;
    bool _enabled = false;
    bool _destroying = false;
};

} // namespace Engine::Core
