#pragma once
// Game::UI::PreloadingUI — the loading screen shown while a scene loads: its
// label cycles "Loading ", "Loading .", "Loading ..", "Loading ..." every
// 0.25 s from Open until the screen is disabled or destroyed.
//
// Main thread only.
#include "engine/core/Routine.h"
#include "game/ui/GameUI.h"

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

private:
    Engine::Core::Routine Animate();

    Engine::Core::Handle<Engine::UI::Label> _label;
};

} // namespace Game::UI
