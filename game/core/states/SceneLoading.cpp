/*
 * Wraps an asynchronous scene load in the loading screen and turns both kinds of failure, a throw
 * at the start and an operation that ends failed, into a report followed by an exception. The
 * exception is what keeps the waiting entry routine from going on without its scene.
 */
#include "game/core/states/SceneLoading.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/ui/PreloadingUI.h"
#include "game/ui/UIManager.h"

#include <memory>
#include <stdexcept>

namespace Game::Core::States {
namespace {

// A function-local static is built on first use, so the handler can be set at any point of
// start-up.
std::function<void(const std::string&, const std::string&)>& LoadFailed()
{
    static std::function<void(const std::string&, const std::string&)> handler;
    return handler;
}

void Report(const std::string& scene, const std::string& error)
{
    Engine::Core::Log::Error("(gameState) scene " + scene + " not loaded: " + error);
    if (LoadFailed()) {
        LoadFailed()(scene, error);
    }
}

} // namespace

void SetOnLoadFailed(std::function<void(const std::string& scene, const std::string& error)> handler)
{
    LoadFailed() = std::move(handler);
}

// The name is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
Engine::Core::Routine LoadScene(std::string sceneName)
{
    UI::UIManager& ui = UI::UIManager::Instance();
    UI::PreloadingUI& loading = ui.GetOrCreate<UI::PreloadingUI>();
    // The screen is reached through a handle after each wait, since it may be destroyed while the
    // load runs.
    Engine::Core::Handle<UI::PreloadingUI> screen(loading);
    loading.Open();
    loading.SetProgress(0.0f);
    std::shared_ptr<Engine::Core::AsyncOperation> operation;
    try {
        operation = Engine::Core::World::Instance().Scenes().LoadSceneAsync(sceneName);
    } catch (const std::exception& missing) {
        loading.Close();
        Report(sceneName, missing.what());
        throw;
    }
    while (!operation->IsDone()) {
        co_yield Engine::Core::WaitFrame();
        if (UI::PreloadingUI* shown = screen.Get()) {
            shown->SetProgress(operation->Progress());
        }
    }
    if (UI::PreloadingUI* shown = screen.Get()) {
        shown->Close();
    }
    // Tested after the screen is closed, so a failed load does not leave it open.
    if (operation->Failed()) {
        Report(sceneName, operation->Error());
        throw std::runtime_error("scene " + sceneName + " not loaded");
    }
}

} // namespace Game::Core::States
