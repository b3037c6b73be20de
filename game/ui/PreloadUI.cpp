/*
 * Scrolls a raw image by adding the frame's time to its UV rectangle, so the speed does not depend
 * on the frame rate.
 */
#include "game/ui/PreloadUI.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"

namespace Game::UI {

void PreloadUI::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<PreloadUI>("PreloadUI");
    AddFields(builder);
    builder.Field("background", &PreloadUI::_background);
}

void PreloadUI::Update()
{
    // The offset is not wrapped back, so continuous scrolling relies on the texture repeating.
    if (Engine::UI::RawImage* background = _background.Get())
        background->UvRect.y += Engine::Core::Time::Delta();
}

} // namespace Game::UI
