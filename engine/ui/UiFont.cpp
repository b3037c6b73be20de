#include "engine/ui/UiFont.h"

#include "engine/render/text/Font.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace Engine::UI {

void UseUiFont()
{
    Render::Font::SetSharedDefault(std::make_shared<Render::Font>(
        Render::Font::c_systemBoldFont, std::vector<std::string>{Render::Font::c_systemCjkFont}));
}

void ReleaseUiTextures() { SpriteLibrary::Main().ReleaseTextures(); }

} // namespace Engine::UI
