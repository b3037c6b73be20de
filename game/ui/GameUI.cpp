/*
 * Treats a screen as open when its content's game object is active, so no separate flag can
 * disagree with what is shown.
 */
#include "game/ui/GameUI.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIManager.h"

namespace Game::UI {

void GameUI::Awake()
{
    // References set from data win; the lookup on the same object fills the gaps.
    if (!_canvas)
        _canvas = Engine::Core::Handle<Engine::UI::Canvas>(GetComponent<Engine::UI::Canvas>());
    if (!_content)
        _content = Engine::Core::Handle<Engine::UI::RectTransform>(GetComponent<Engine::UI::RectTransform>());
    if (_closedAtAwake)
        if (Engine::UI::RectTransform* content = _content.Get())
            content->GetGameObject().SetActive(false);
    if (_cachedAcrossScenes)
        GetWorld().DontDestroyOnLoad(*this);
}

bool GameUI::IsOpen() const
{
    const Engine::UI::RectTransform* content = _content.Get();
    // Checks the whole hierarchy: under an inactive parent a screen counts as closed even after
    // Open.
    return content && content->GetGameObject().ActiveInHierarchy();
}

void GameUI::Open()
{
    if (Engine::UI::RectTransform* content = _content.Get())
        content->GetGameObject().SetActive(true);
}

void GameUI::Close()
{
    // A cached screen must survive, so that a later Open can show it again.
    if (_cachedAcrossScenes) {
        if (Engine::UI::RectTransform* content = _content.Get())
            content->GetGameObject().SetActive(false);
        return;
    }
    GetWorld().Destroy(GetGameObject());
}

void GameUI::OnDestroy() { UIManager::Instance().RemoveFromCache(this); }

} // namespace Game::UI
