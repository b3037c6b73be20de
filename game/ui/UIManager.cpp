/*
 * Keeps a name-to-screen map and the container that new screens are created under. Initialize
 * comes before creating screens, because Instantiate takes its path prefix and parent from what it
 * sets up. The map holds handles, so a screen can be destroyed while its entry remains; Cached
 * drops such an entry when it meets one, and AddToCache refills it.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/ui/GameUISettings.h"

namespace Game::UI {

UIManager& UIManager::Instance()
{
    static UIManager manager;
    return manager;
}

void UIManager::Initialize()
{
    // Both must be present: if the container has been destroyed, a further call loads the settings
    // again and makes a new container.
    if (_settings && _container)
        return;
    _settings = Engine::Core::Resources::Load<GameUISettings>(GameUISettings::c_path);
    // Thrown before the container is made, so a failed load leaves no stray object behind.
    if (!_settings)
        throw std::runtime_error(std::string("(UIManager) no settings at resource path \"") + GameUISettings::c_path +
                                 "\"");
    Engine::Core::World& world = Engine::Core::World::Instance();
    Engine::Core::GameObject& container = world.CreateGameObject(c_containerName);
    world.DontDestroyOnLoad(container);
    _container = container.GetHandle();
}

std::string UIManager::UiResourceLoadPath() const
{
    return _settings ? _settings->UiResourceLoadPath() : std::string();
}

void UIManager::Reset()
{
    _cachedUIs.clear();
    _settings = nullptr;
    _container.Reset();
}

GameUI* UIManager::Cached(std::string_view name)
{
    const auto found = _cachedUIs.find(name);
    if (found == _cachedUIs.end())
        return nullptr;
    GameUI* ui = found->second.Get();
    if (!ui) {
        // Its scene was unloaded, or it was destroyed without telling us.
        _cachedUIs.erase(found);
        return nullptr;
    }
    return ui;
}

Engine::Core::GameObject& UIManager::Instantiate(std::string_view name)
{
    // No separator is added: prefix "UI/" and name "Shop" give "UI/Shop", while prefix "UI" would
    // give "UIShop".
    const std::string path = UiResourceLoadPath() + std::string(name);
    Engine::Core::GameObject* prefab = Engine::Core::Resources::LoadTemplate(path);
    if (!prefab)
        throw std::runtime_error("UI with name:" + std::string(name) + " not exist in Resources!");
    Engine::Core::GameObject* container = _container.Get();
    Engine::Core::GameObject& copy =
        Engine::Core::World::Instance().Instantiate(*prefab, container ? &container->GetTransform() : nullptr);
    copy.SetName(std::string(name));
    return copy;
}

void UIManager::Adopt(GameUI& ui)
{
    if (Engine::Core::GameObject* container = _container.Get())
        ui.GetTransform().SetParent(&container->GetTransform(), false);
}

bool UIManager::AddToCache(GameUI* ui)
{
    if (!ui) {
        Engine::Core::Log::Error("UIManager: cached ui is null!");
        return false;
    }
    const std::string name(ui->ScreenName());
    const auto found = _cachedUIs.find(name);
    if (found == _cachedUIs.end()) {
        _cachedUIs.emplace(name, Engine::Core::Handle<GameUI>(ui));
        return true;
    }
    // A live entry is not replaced, even when the same screen is passed again: the call warns and
    // returns false. A dead entry is reused below.
    if (found->second) {
        Engine::Core::Log::Warning("(UIManager) UI already cached!");
        return false;
    }
    found->second = Engine::Core::Handle<GameUI>(ui);
    return true;
}

bool UIManager::RemoveFromCache(GameUI* ui)
{
    if (!ui)
        return false;
    // By class name, whichever screen the entry holds: that is the rule the
    // screens rely on (the joystick removes itself when it closes).
    const auto found = _cachedUIs.find(ui->ScreenName());
    if (found == _cachedUIs.end())
        return false;
    // Drops the handle; the screen object itself is not destroyed here.
    _cachedUIs.erase(found);
    return true;
}

} // namespace Game::UI
