#include "game/ui/GameUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/GameUISettings.h"
#include "game/ui/LocalizationStarter.h"
#include "game/ui/PreloadUI.h"
#include "game/ui/PreloadingUI.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SimpleButton.h"
#include "game/ui/SimpleToggle.h"
#include "game/ui/UILocalizedLabel.h"
#include "game/ui/UITextHelper.h"

namespace Game::UI {

void RegisterGameUiTypes(Engine::Core::TypeRegistry& types)
{
    // Click sounds by effect name in screen files ("clickSfx": "Click").
    types.Enum<SfxId>("SfxId", {{"None", SfxId::None},
                                {"Click", SfxId::Click},
                                {"AirSpin", SfxId::AirSpin},
                                {"GoodTrickFansApplause", SfxId::GoodTrickFansApplause},
                                {"GoodTrick1", SfxId::GoodTrick1},
                                {"GoodTrick2", SfxId::GoodTrick2},
                                {"GoodTrick3", SfxId::GoodTrick3},
                                {"FailedTrick1", SfxId::FailedTrick1},
                                {"Coin1", SfxId::Coin1},
                                {"Coin2", SfxId::Coin2},
                                {"Coin3", SfxId::Coin3}});
    GameUISettings::Register(types);
    PreloadingUI::Register(types);
    PreloadUI::Register(types);
    ProgressBar::Register(types);
    SimpleButton::Register(types);
    SimpleToggle::Register(types);
    UITextHelper::Register(types);
    ParamItem::Register(types);
    UILocalizedLabel::Register(types);
    LocalizationStarter::Register(types);
}

} // namespace Game::UI
