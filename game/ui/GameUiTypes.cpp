/*
 * Registers the game's UI types in one call, so that data files can refer to them by name.
 */
#include "game/ui/GameUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/GameMainUI.h"
#include "game/ui/GamePopup.h"
#include "game/ui/GameUISettings.h"
#include "game/ui/HeaderUI.h"
#include "game/ui/LocalizationStarter.h"
#include "game/ui/OrientationLayout.h"
#include "game/ui/PreloadUI.h"
#include "game/ui/PreloadingUI.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SimpleButton.h"
#include "game/ui/SimpleToggle.h"
#include "game/ui/UILocalizedLabel.h"
#include "game/ui/UITextHelper.h"
#include "game/ui/UiSound.h"

namespace Game::UI {

// The calls share nothing but the registry passed in. A new screen or widget class needs its own
// Register call in this list, together with its include above; without it, the registry does not
// learn the type name or the fields that its templates set.
void RegisterGameUiTypes(Engine::Core::TypeRegistry& types)
{
    // Click sounds by effect name in screen files ("clickSfx": "Click").
    Tricks::Scoring::RegisterSfxIdNames(types);
    GameUISettings::Register(types);
    PreloadingUI::Register(types);
    HeaderUI::Register(types);
    GameMainUI::Register(types);
    GamePopup::Register(types);
    PreloadUI::Register(types);
    ProgressBar::Register(types);
    SimpleButton::Register(types);
    SimpleToggle::Register(types);
    UITextHelper::Register(types);
    ParamItem::Register(types);
    UILocalizedLabel::Register(types);
    LocalizationStarter::Register(types);
    OrientationLayout::Register(types);
}

} // namespace Game::UI
