#pragma once
// Game::UI::PaletteColour — a colour of the UI theme's palette by name
// (assets/ui/Theme.json), for screens that recolour widgets from code (a
// locked level, a task done, a failed trick). An unknown name is a mistake in
// the code and gives magenta, which no screen uses, so it shows at once.
//
// Main thread only.
#include "engine/math/Types.h"

#include <string_view>

namespace Game::UI {

Engine::Math::Vec4 PaletteColour(std::string_view name, float alpha = 1.0f);

} // namespace Game::UI
