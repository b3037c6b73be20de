#pragma once
// Game::UI::HeaderUI — the bar at the top of the ride, the career and the
// result screens. In the ride (GameMainScreen) it shows the running score,
// the stopwatch and the tricks; on the menu screens the player's summary.
//
// SetState(GameMainScreen) zeroes TimerSeconds and starts the ride's
// stopwatch; any other state stops it. The level state copies TimerSeconds
// into the ride's statistics at the finish.
//
// Main thread only.
#include "game/ui/GameUI.h"

#include <cstdint>

namespace Game::UI {

enum class HeaderUIStates { GameMainScreen = 0, MenuScreen = 1, GameOverScreen = 2 };

class HeaderUI : public GameUI {
public:
    static constexpr std::string_view c_screenName = "HeaderUI";

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    void SetState(HeaderUIStates state);
    HeaderUIStates State() const { return _state; }

    /// Whole seconds of the current ride.
    std::int64_t TimerSeconds = 0;

private:
    HeaderUIStates _state = HeaderUIStates::MenuScreen;
};

} // namespace Game::UI
