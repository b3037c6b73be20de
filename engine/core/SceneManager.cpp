#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <chrono>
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
    SceneLoadPlan plan = Plan(name);
    auto operation = std::make_shared<AsyncOperation>();
    _pending.push_back({std::move(name), operation, std::move(plan)});
    return operation;
}

void SceneManager::LoadScene(std::string name)
{
    // Inside the loop the caller itself would be destroyed under its own feet.
    if (_world.InFrame() || _world.Routines().InRoutineStep()) {
        throw std::logic_error("LoadScene('" + name + "') inside the frame loop or a routine; use LoadSceneAsync");
    }
    SceneLoadPlan plan = Plan(name);
    for (SceneLoadPlan::Step& step : plan.Preparation) {
        RunStep(name, step);
    }
    Replace(name, plan);
}

SceneLoadPlan SceneManager::Plan(const std::string& name) const
{
    ISceneSource* source = FindSource(name);
    if (source == nullptr) {
        throw std::runtime_error("scene '" + name + "' not found");
    }
    SceneLoadPlan plan = source->PlanLoad(name);
    if (!plan.Build) {
        throw std::logic_error("scene '" + name + "': its source planned no build");
    }
    return plan;
}

void SceneManager::RunStep(const std::string& name, SceneLoadPlan::Step& step)
{
    const auto began = std::chrono::steady_clock::now();
    step.Run();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    Log::Debug("(core) scene '" + name + "' " + step.Name + ": " + std::to_string(ms) + " ms");
}

void SceneManager::RunPendingLoads()
{
    // Loads asked for while these run (by the new scene's objects) start next frame.
    for (std::size_t left = _pending.size(); left > 0 && !_pending.empty(); --left) {
        PendingLoad& load = _pending.front();
        float total = load.Plan.BuildWeight;
        for (const SceneLoadPlan::Step& step : load.Plan.Preparation) {
            total += step.Weight;
        }
        if (load.NextStep < load.Plan.Preparation.size()) {
            // One step a frame, so the frames between show the progress.
            SceneLoadPlan::Step& step = load.Plan.Preparation[load.NextStep++];
            try {
                RunStep(load.Name, step);
                load.Done += step.Weight;
                load.Operation->SetProgress(total > 0 ? load.Done / total : 0.0f);
                return;
            } catch (const std::exception& e) {
                Log::Error(std::string("(core) scene '") + load.Name + "' failed to load: " + e.what());
                load.Operation->Fail(e.what());
                _pending.pop_front();
                continue;
            }
        }
        // Taken out first: the new scene's objects may ask for loads while they wake.
        PendingLoad ready = std::move(load);
        _pending.pop_front();
        try {
            Replace(ready.Name, ready.Plan);
            ready.Operation->Complete();
        } catch (const std::exception& e) {
            Log::Error(std::string("(core) scene '") + ready.Name + "' failed to load: " + e.what());
            ready.Operation->Fail(e.what());
        }
    }
}

void SceneManager::Replace(const std::string& name, SceneLoadPlan& plan)
{
    const auto began = std::chrono::steady_clock::now();
    // 1. Build with the lifecycle held back; a failure leaves the old scene intact.
    auto staging = std::make_unique<Scene>(name, Scene::Kind::Staging);
    _world._stagingScene = staging.get();
    _world.HoldConstruction();
    try {
        plan.Build(_world);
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

    // 4. Awake and OnEnable for the new objects, in hierarchy order. The
    // scene's physics steps start in step with its first frame.
    _world.GetClock().AlignPhysicsToFrame();
    _world.ReleaseConstruction();
    Scene& scene = *_world._activeScene;
    _world.ForEachSystem([&](ISystem& s) { s.OnSceneLoaded(scene); });
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    Log::Debug("(core) scene '" + name + "' objects: " + std::to_string(ms) + " ms");
}

Scene& SceneManager::ActiveScene() const { return *_world._activeScene; }

const std::string& SceneManager::ActiveSceneName() const { return _world._activeScene->Name(); }

Scene& SceneManager::PersistentScene() const { return *_world._persistentScene; }

} // namespace Engine::Core
