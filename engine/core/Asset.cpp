#include "engine/core/Asset.h"

#include "engine/core/Log.h"

#include <exception>

namespace Engine::Core {

namespace {
// Asset hooks are game code: a failure is logged with the asset's name and
// the load goes on, as it does for component hooks.
template <class F>
void Guarded(const Asset& asset, const char* hook, F&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("(core) " + std::string(hook) + " of asset '" + asset.Name() + "' threw: " + e.what());
    } catch (...) {
        Log::Error("(core) " + std::string(hook) + " of asset '" + asset.Name() + "' threw");
    }
}
} // namespace

void Asset::RunStart()
{
    if (_started || IsDestroyed()) {
        return;
    }
    _started = true;
    Guarded(*this, "Awake", [this] { Awake(); });
    RunEnable();
}

void Asset::RunEnable()
{
    if (_enabled || IsDestroyed() || _destroying) {
        return;
    }
    _enabled = true;
    Guarded(*this, "OnEnable", [this] { OnEnable(); });
}

void Asset::RunStop()
{
    if (!_enabled) {
        return;
    }
    _enabled = false;
    Guarded(*this, "OnDisable", [this] { OnDisable(); });
}

void Asset::Destroy(Asset& asset)
{
    if (asset._destroying || asset.IsDestroyed()) {
        return;
    }
    asset._destroying = true;
    asset.RunStop();
    Guarded(asset, "OnDestroy", [&asset] { asset.OnDestroy(); });
    asset.ReleaseHandle();
}

} // namespace Engine::Core
