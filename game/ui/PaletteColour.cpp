/*
 * Looks a colour up in the main theme and returns a copy, so the palette itself stays unchanged.
 */
#include "game/ui/PaletteColour.h"

#include "engine/ui/Theme.h"

namespace Game::UI {

Engine::Math::Vec4 PaletteColour(std::string_view name, float alpha)
{
    Engine::Math::Vec4 colour{1.0f, 0.0f, 1.0f, 1.0f};
    if (const Engine::Math::Vec4* found = Engine::UI::Theme::Main().FindColour(name)) {
        colour = *found;
    }
    // Scales the palette's own alpha: 0.8 with an argument of 0.5 gives 0.4.
    colour.a *= alpha;
    return colour;
}

} // namespace Game::UI
