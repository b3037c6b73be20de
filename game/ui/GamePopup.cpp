/*
 * Turns button clicks and key presses into the popup's three actions, which hide the content and
 * then publish an event for others to act on. The popup does not touch the time scale itself.
 * Clicks and keys end in the same methods, whose IsOpen check lets one trigger through per
 * opening. Frame numbers noted on opening and hiding keep a single key press from both opening and
 * closing the popup.
 */
#include "game/ui/GamePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "game/core/EventsManager.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/ui/HeaderUIEvents.h"
#include "game/ui/SimpleButton.h"
#include "game/ui/UILocalizedLabel.h"

namespace Game::UI {

void GamePopup::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<GamePopup>("GamePopup");
    AddFields(builder);
    builder.Field("blackveilAlpha", &GamePopup::_blackveilAlpha)
        .Field("blackVeil", &GamePopup::_blackVeil)
        .Field("closeButton", &GamePopup::_closeButton)
        .Field("exitButton", &GamePopup::_exitButton)
        .Field("restartButton", &GamePopup::_restartButton)
        .Field("title", &GamePopup::_title);
}

// Key states and frame stamps start fresh. The default _closedFrame is the largest 64-bit value,
// which no real frame count reaches, so a new popup does not report that it was just closed.
GamePopup::GamePopup(const GamePopup& other)
    : GameUI(other),
      _blackveilAlpha(other._blackveilAlpha),
      _blackVeil(other._blackVeil),
      _closeButton(other._closeButton),
      _exitButton(other._exitButton),
      _restartButton(other._restartButton),
      _title(other._title)
{
}

void GamePopup::Start()
{
    if (SimpleButton* button = _closeButton.Get()) {
        button->SetCallback(Core::MakeHandler<&GamePopup::OnClose>(this));
    }
    if (SimpleButton* button = _exitButton.Get()) {
        button->SetCallback(Core::MakeHandler<&GamePopup::OnExit>(this));
    }
    if (SimpleButton* button = _restartButton.Get()) {
        button->SetCallback(Core::MakeHandler<&GamePopup::OnRestart>(this));
    }
}

void GamePopup::Open()
{
    if (Engine::UI::Image* veil = _blackVeil.Get()) {
        veil->SetAlpha(_blackveilAlpha);
    }
    GameUI::Open();
    // The key that opened the popup (Escape) must not close it in the same frame.
    _openedFrame = Engine::Core::Time::FrameCount();
    // Update does not sample keys while the popup is closed, so the stored states are out of date
    // until this call.
    _keys.Update();
    if (Engine::UI::UISystem* ui = Engine::UI::UISystem::Current()) {
        if (SimpleButton* resume = _closeButton.Get(); resume != nullptr && resume->Button() != nullptr) {
            ui->SetFocus(resume->Button());
        }
    }
}

bool GamePopup::ClosedThisFrame() const { return _closedFrame == Engine::Core::Time::FrameCount(); }

// Deactivates the content directly, because GameUI::Close would destroy a popup that is not cached
// across scenes.
void GamePopup::Hide()
{
    _closedFrame = Engine::Core::Time::FrameCount();
    if (Engine::UI::RectTransform* content = _content.Get()) {
        content->GetGameObject().SetActive(false);
    }
}

void GamePopup::SetTitleKey(std::string key)
{
    if (UILocalizedLabel* title = _title.Get()) {
        title->SetKey(std::move(key));
    }
}

void GamePopup::Update()
{
    if (!IsOpen()) {
        return;
    }
    // Sampled before the opening-frame check, so the key states stay current even in the frame
    // whose input is ignored.
    _keys.Update();
    if (Engine::Core::Time::FrameCount() == _openedFrame) {
        return;
    }
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    // One action at most runs per frame: resume wins over restart, and restart over career.
    if ((ui != nullptr && ui->WasBackPressed()) || _keys.WentDown(SDL_SCANCODE_RETURN) ||
        _keys.WentDown(SDL_SCANCODE_KP_ENTER)) {
        OnClose();
    } else if (_keys.WentDown(SDL_SCANCODE_R)) {
        OnRestart();
    } else if (_keys.WentDown(SDL_SCANCODE_C)) {
        OnExit();
    }
}

void GamePopup::OnClose()
{
    if (!IsOpen()) {
        return;
    }
    // Hidden before publishing, so listeners already find the popup closed.
    Hide();
    Core::EventsManager::Instance().Publish(HeaderUIEvents::OnPause, false);
}

void GamePopup::OnExit()
{
    if (!IsOpen()) {
        return;
    }
    Hide();
    Core::EventsManager::Instance().Publish(HeaderUIEvents::OnExit);
}

void GamePopup::OnRestart()
{
    if (!IsOpen()) {
        return;
    }
    Hide();
    if (Core::GameCore* core = Core::GameCore::Instance()) {
        // The scene name is read before OnRestart is published, since its listeners may change the
        // active scene.
        core->LogEvent(GetWorld().Scenes().ActiveSceneName() + "_restart");
    }
    Core::EventsManager::Instance().Publish(HeaderUIEvents::OnRestart);
}

} // namespace Game::UI
