#pragma once
// Game::UI::GameMainUI — the ride's head-up display: joystick, jump and rail
// buttons, balance indicator, trick notices and the header. The level state
// finds it in the level scene, puts its header into GameMainScreen and opens
// it.
//
// Main thread only.
#include "game/ui/GameUI.h"
#include "game/ui/HeaderUI.h"

namespace Game::UI {

class GameMainUI : public GameUI {
public:
    static constexpr std::string_view c_screenName = "GameMainUI";

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    /// The ride's header (stopwatch, score); null when the display has none.
    HeaderUI* Header() const { return _header.Get(); }

private:
    Engine::Core::Handle<HeaderUI> _header;
};

} // namespace Game::UI
