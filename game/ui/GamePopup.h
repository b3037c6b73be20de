#pragma once
// Game::UI::GamePopup — the pause popup over a ride: a dimming veil, a title
// and the resume, restart and career buttons. The header opens it (the
// pause button or the back key) and publishes OnPause(true); the popup's
// buttons publish on the event bus:
//   resume  (Escape / back key / Enter)  HeaderUIEvents::OnPause(false)
//   restart (R)                          the analytics event <scene>_restart,
//                                        then HeaderUIEvents::OnRestart
//   career  (C)                          HeaderUIEvents::OnExit
// and hide the popup. Exit and restart do not resume: the level state sets
// the time scale back itself before it leaves the level. No interstitial ad
// is shown before a restart (this build has no ads).
//
// Main thread only. Keys are read on unscaled time, so they work while the
// ride is paused.
#include "engine/core/Handle.h"
#include "game/ui/GameUI.h"
#include "game/ui/KeyPresses.h"

#include <cstdint>
#include <string>

namespace Engine::UI {
class Image;
}

namespace Game::UI {

class SimpleButton;
class UILocalizedLabel;

class GamePopup : public GameUI {
public:
    static constexpr std::string_view c_screenName = "GamePopup";

    GamePopup() = default;
    GamePopup(const GamePopup& other);

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    /// Shows the veil and the popup.
    void Open() override;
    /// Hides the popup without publishing anything.
    void Hide();
    /// The title's locale key.
    void SetTitleKey(std::string key);
    /// Whether the popup was closed in this frame (the back key that closed it must not pause again).
    bool ClosedThisFrame() const;

    /// The three buttons' actions.
    void OnClose();
    void OnExit();
    void OnRestart();

    void Start() override;
    void Update() override;

private:
    float _blackveilAlpha = 0.7f;
    Engine::Core::Handle<Engine::UI::Image> _blackVeil;
    Engine::Core::Handle<SimpleButton> _closeButton;
    Engine::Core::Handle<SimpleButton> _exitButton;
    Engine::Core::Handle<SimpleButton> _restartButton;
    Engine::Core::Handle<UILocalizedLabel> _title;
    KeyPresses _keys{SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_R, SDL_SCANCODE_C};
    std::uint64_t _openedFrame = 0;
    std::uint64_t _closedFrame = ~0ull;
};

} // namespace Game::UI
