#pragma once
// Game::UI::ProgressBar — a bar (a slider that takes no input) showing a
// share from 0 to 1; values outside are clamped, so 1.7 fills it and -0.2
// empties it. The slider is the one on the object or below it unless set.
//
// Main thread only.
#include "game/ui/GameUI.h"

namespace Engine::UI {
class Slider;
}

namespace Game::UI {

class ProgressBar final : public GameUI {
public:
    static constexpr std::string_view c_screenName = "ProgressBar";

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    void SetProgress(float progress);
    float Progress() const;

    void Awake() override;

private:
    Engine::Core::Handle<Engine::UI::Slider> _slider;
};

} // namespace Game::UI
