#pragma once
// Game::UI::UIManager — finds, creates and caches screens by their class
// name, so that code anywhere can ask for, say, the loading screen without
// holding a reference to it.
//
// Initialize (once, at start-up) loads GameUISettings and makes the
// "UIRootContainer" object that survives scene changes; every screen the
// manager creates lives under it. The cache maps a screen's class name
// (GameUI::ScreenName) to the screen; an entry whose screen has been
// destroyed counts as empty and is cleared when met.
//
//   GetFromCache<T>()          the cached T or null
//   GetOrCreate<T>()           the cached T, or a new copy of the template
//                              UiResourceLoadPath + name under the container
//                              (throws "UI with name:" + name + " not exist in Resources!")
//   GetOrCreate<T>(callback)   the same, made in a routine on the scheduling
//                              host one frame later; cached only if it is
//                              cached across scenes
//   GetCachedUiOrFromScene<T>  the cached T, or one found in the loaded scenes
//                              (cached and moved under the container)
//   AddToCache / RemoveFromCache
//
// One instance for the whole run (Instance()); main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "game/core/MonoHelper.h"
#include "game/ui/GameUI.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game::UI {

class GameUISettings;

class UIManager {
public:
    static constexpr const char* c_containerName = "UIRootContainer";

    static UIManager& Instance();

    /// Loads the settings and makes the container; a second call does nothing.
    void Initialize();
    bool IsInitialized() const { return _settings != nullptr; }
    /// The folder prefix of screen templates ("" before Initialize).
    std::string UiResourceLoadPath() const;
    /// The container of the screens the manager made (null before Initialize or after a reset).
    Engine::Core::GameObject* Container() const { return _container.Get(); }

    template <class T>
    T* GetFromCache();
    template <class T>
    T& GetOrCreate();
    template <class T>
    void GetOrCreate(std::function<void(T&)> callback);
    template <class T>
    T* GetCachedUiOrFromScene();

    bool AddToCache(GameUI* ui);
    bool RemoveFromCache(GameUI* ui);
    /// Forgets the cache, settings and container (tests; the objects themselves are left).
    void Reset();

private:
    UIManager() = default;

    GameUI* Cached(std::string_view name);
    /// The copy of the template for name, named after it, under the container; throws when there is none.
    Engine::Core::GameObject& Instantiate(std::string_view name);
    void Adopt(GameUI& ui);
    template <class T>
    static Engine::Core::Routine CreateLater(std::string name, std::function<void(T&)> callback);

    std::map<std::string, Engine::Core::Handle<GameUI>, std::less<>> _cachedUIs;
    GameUISettings* _settings = nullptr;
    Engine::Core::Handle<Engine::Core::GameObject> _container;
};

// --- Template members -----------------------------------------------------------

template <class T>
T* UIManager::GetFromCache()
{
    return dynamic_cast<T*>(Cached(T::c_screenName));
}

template <class T>
T& UIManager::GetOrCreate()
{
    if (T* cached = GetFromCache<T>())
        return *cached;
    Engine::Core::GameObject& copy = Instantiate(T::c_screenName);
    T* ui = copy.GetComponent<T>();
    if (!ui) {
        Engine::Core::World::Instance().Destroy(copy);
        throw std::runtime_error("UI with name:" + std::string(T::c_screenName) + " has no " +
                                 std::string(T::c_screenName) + " component");
    }
    _cachedUIs[std::string(T::c_screenName)] = Engine::Core::Handle<GameUI>(ui);
    return *ui;
}

template <class T>
void UIManager::GetOrCreate(std::function<void(T&)> callback)
{
    if (T* cached = GetFromCache<T>()) {
        callback(*cached);
        return;
    }
    Core::MonoHelper::StartCoroutine(CreateLater<T>(std::string(T::c_screenName), std::move(callback)));
}

template <class T>
Engine::Core::Routine UIManager::CreateLater(std::string name, std::function<void(T&)> callback)
{
    // The resource store loads synchronously; the frame's wait keeps the
    // asynchronous contract (the callback never runs inside the call).
    co_yield Engine::Core::WaitFrame();
    UIManager& manager = Instance();
    Engine::Core::GameObject& copy = manager.Instantiate(name);
    T* ui = copy.GetComponent<T>();
    if (!ui)
        throw std::runtime_error("UI with name:" + name + " has no " + name + " component");
    if (ui->IsCachedAcrossTheScenes())
        manager._cachedUIs[name] = Engine::Core::Handle<GameUI>(ui);
    callback(*ui);
}

template <class T>
T* UIManager::GetCachedUiOrFromScene()
{
    if (T* cached = GetFromCache<T>())
        return cached;
    T* found = Engine::Core::World::Instance().FindObjectOfType<T>();
    if (!found)
        return nullptr;
    _cachedUIs[std::string(T::c_screenName)] = Engine::Core::Handle<GameUI>(found);
    Adopt(*found);
    return found;
}

} // namespace Game::UI
