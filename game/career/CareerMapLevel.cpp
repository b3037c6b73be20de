/*
 * Shows one level as a list row, its look set by two inputs: Init fixes index, lock and progress,
 * and SetSelected switches the highlight afterwards. Init stores the lock state that SetSelected
 * later reads for the background, so it has to come first.
 */
#include "game/career/CareerMapLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/PaletteColour.h"
#include "game/ui/SimpleButton.h"

namespace Game::Career {

void CareerMapLevel::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<CareerMapLevel>("CareerMapLevel")
        .Field("button", &CareerMapLevel::_button)
        .Field("back", &CareerMapLevel::_back)
        .Field("numberBack", &CareerMapLevel::_numberBack)
        .Field("number", &CareerMapLevel::_number)
        .Field("title", &CareerMapLevel::_title)
        .Field("status", &CareerMapLevel::_status)
        .Field("lock", &CareerMapLevel::_lock)
        .Field("selection", &CareerMapLevel::_selection);
}

// The index is zero-based and shown plus one, so index 0 reads "1". A locked row swaps the number
// for the lock picture and leaves the status blank.
void CareerMapLevel::Init(std::size_t index, const std::string& title, bool unlocked, int progress)
{
    _index = index;
    _unlocked = unlocked;
    if (Engine::UI::Label* number = _number.Get()) {
        number->SetText(std::to_string(index + 1));
        number->GetGameObject().SetActive(unlocked);
    }
    if (Engine::UI::Image* lock = _lock.Get()) {
        lock->GetGameObject().SetActive(!unlocked);
    }
    if (Engine::UI::Image* back = _numberBack.Get()) {
        // The lock outranks progress: a locked level is frost even at 100, while an open one is
        // sky at 99 and pine from 100.
        back->SetColour(UI::PaletteColour(!unlocked ? "frost" : progress >= 100 ? "pine" : "sky"));
    }
    if (Engine::UI::Label* label = _title.Get()) {
        label->SetText(title);
    }
    if (Engine::UI::Label* status = _status.Get()) {
        status->SetText(unlocked ? std::to_string(progress) + "%" : "");
    }
    // Gives the clone a defined unselected look, whatever the template showed.
    SetSelected(false);
}

UI::SimpleButton* CareerMapLevel::Button() const { return _button.Get(); }

void CareerMapLevel::SetSelected(bool selected)
{
    if (Engine::UI::Image* back = _back.Get()) {
        back->SetColour(UI::PaletteColour(selected ? "white" : _unlocked ? "snow" : "mist"));
    }
    if (Engine::UI::Image* selection = _selection.Get()) {
        selection->GetGameObject().SetActive(selected);
    }
}

} // namespace Game::Career
