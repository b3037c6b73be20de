/*
 * Fills the UI part of a type registry by handing the registry to each toolkit type's own static
 * Register, so the data names and fields of a type are kept with that type and not here. A new UI
 * type that data files should name needs its own line in this list, run before the first template
 * using it is read.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void RegisterUiTypes(Core::TypeRegistry& types)
{
    SpriteSheet::Register(types);
    Theme::Register(types);
    RectTransform::Register(types);
    Canvas::Register(types);
    Image::Register(types);
    Label::Register(types);
    RawImage::Register(types);
    Button::Register(types);
    ToggleGroup::Register(types);
    Toggle::Register(types);
    Slider::Register(types);
    ScrollRect::Register(types);
    StepScroller::Register(types);
    InputField::Register(types);
    VerticalLayoutGroup::Register(types);
    HorizontalLayoutGroup::Register(types);
    LayoutElement::Register(types);
    ContentSizeFitter::Register(types);
    CanvasGroup::Register(types);
    RectMask::Register(types);
}

} // namespace Engine::UI
