#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Engine::Core {

void SceneManager::AddSource(std::shared_ptr<ISceneSource> source)
{
    if (source) {
        _sources.push_back(std::move(source));
    }
}

ISceneSource* SceneManager::FindSource(std::string_view name) const
{
    for (const auto& source : _sources) {
        if (source->HasScene(name)) {
            return source.get();
        }
    }
    return nullptr;
}

bool SceneManager::HasScene(std::string_view name) const { return FindSource(name) != nullptr; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name)
{
    if (FindSource(name) == nullptr) {
        throw std::runtime_error("scene '" + name + "' not found");
    }
    auto operation = std::make_shared<AsyncOperation>();
    _pending.push_back({std::move(name), operation});
    return operation;
}

void SceneManager::LoadScene(std::string name)
{
    // Inside the loop the caller itself would be destroyed under its own feet.
    if (_world.InFrame() || _world.Routines().InRoutineStep()) {
        throw std::logic_error("LoadScene('" + name + "') inside the frame loop or a routine; use LoadSceneAsync");
    }
    Replace(name);
}

void SceneManager::RunPendingLoads()
{
    std::vector<PendingLoad> pending = std::move(_pending);
    _pending.clear();
    for (PendingLoad& load : pending) {
        try {
            Replace(load.Name);
            load.Operation->Complete();
        } catch (const std::exception& e) {
            Log::Error(std::string("(core) scene '") + load.Name + "' failed to load: " + e.what());
            load.Operation->Fail(e.what());
        }
    }
}

void SceneManager::Replace(const std::string& name)
{
    ISceneSource* source = FindSource(name);
    if (source == nullptr) {
        throw std::runtime_error("scene '" + name + "' not found");
    }
    // 1. Build with the lifecycle held back; a failure leaves the old scene intact.
    auto staging = std::make_unique<Scene>(name, Scene::Kind::Staging);
    _world._stagingScene = staging.get();
    _world.HoldConstruction();
    try {
        source->BuildScene(name, _world);
    } catch (...) {
        _world._stagingScene = nullptr;
        _world.DestroySceneObjects(*staging);
        _world.ReleaseConstruction();
        throw;
    }
    _world._stagingScene = nullptr;

    // 2. The old scene goes: OnDisable and OnDestroy for each of its objects.
    _world.DestroySceneObjects(*_world._activeScene);

    // 3. The new scene is active before any of its objects wakes.
    staging->_kind = Scene::Kind::Regular;
    _world._activeScene = std::move(staging);

    // 4. Awake and OnEnable for the new objects, in hierarchy order.
    _world.ReleaseConstruction();
    Scene& scene = *_world._activeScene;
    _world.ForEachSystem([&](ISystem& s) { s.OnSceneLoaded(scene); });
}

Scene& SceneManager::ActiveScene() const { return *_world._activeScene; }

const std::string& SceneManager::ActiveSceneName() const { return _world._activeScene->Name(); }

Scene& SceneManager::PersistentScene() const { return *_world._persistentScene; }

} // namespace Engine::Core
