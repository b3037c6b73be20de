#pragma once
// Game::UI::PreloadingUI — the loading screen shown while a scene loads: its
// label cycles "Loading ", "Loading .", "Loading ..", "Loading ..." every
// 0.25 s from Open until the screen is disabled or destroyed. Its bar shows
// how much of the scene load is done (SetProgress, once a frame by the
// loading states).
//
// Main thread only.
#include "engine/core/Routine.h"
#include "game/ui/GameUI.h"
#include "game/ui/ProgressBar.h"

namespace Engine::UI {
class Label;
}

namespace Game::UI {

class PreloadingUI final : public GameUI {
public:
    static constexpr std::string_view c_screenName = "PreloadingUI";
    static constexpr float c_step = 0.25f;

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    void Open() override;
    void OnDisable() override;

    /// The share of the load done, 0 to 1 (nothing without a bar).
    void SetProgress(float progress);
    /// What the bar shows (0 without one).
    float Progress() const;

private:
    Engine::Core::Routine Animate();

    Engine::Core::Handle<Engine::UI::Label> _label;
    Engine::Core::Handle<ProgressBar> _progressBar;
};

} // namespace Game::UI
