#include "engine/ui/UiFont.h"

#include "engine/render/text/Font.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace Engine::UI {

void UseUiFont()
{
    auto font = std::make_shared<Render::Font>(Render::Font::c_systemBoldFont,
                                               std::vector<std::string>{Render::Font::c_systemCjkFont});
    // The CJK face has no bold cut: emboldened, Chinese, Japanese and Korean
    // labels keep the weight of the Latin and Cyrillic ones beside them.
    font->Face(1).SetSyntheticBold(true);
    Render::Font::SetSharedDefault(std::move(font));
}

void ReleaseUiTextures() { SpriteLibrary::Main().ReleaseTextures(); }

} // namespace Engine::UI
