#pragma once
// Game::UI::PreloadUI — the start screen's background: a repeating picture
// whose texture rectangle moves up by the frame's delta time every frame
// (y grows by the elapsed seconds), scrolling it endlessly.
//
// Main thread only.
#include "game/ui/GameUI.h"

namespace Engine::UI {
class RawImage;
}

namespace Game::UI {

class PreloadUI final : public GameUI {
public:
    static constexpr std::string_view c_screenName = "PreloadUI";

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    void Update() override;

private:
    Engine::Core::Handle<Engine::UI::RawImage> _background;
};

} // namespace Game::UI
