/*
 * Maps a share onto the slider's own range and reads it back normalised, so callers need not know
 * that range. Without a slider, writes are dropped and reads give 0.
 */
#include "game/ui/ProgressBar.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

void ProgressBar::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<ProgressBar>("ProgressBar");
    AddFields(builder);
    builder.Field("slider", &ProgressBar::_slider);
}

void ProgressBar::Awake()
{
    if (!_slider)
        _slider = Engine::Core::Handle<Engine::UI::Slider>(GetComponentInChildren<Engine::UI::Slider>(true));
    GameUI::Awake();
}

// NaN gets its own test because std::clamp would not bring it into range.
void ProgressBar::SetProgress(float progress)
{
    Engine::UI::Slider* slider = _slider.Get();
    if (!slider)
        return;
    // NaN (a division by a zero total) shows an empty bar rather than garbage.
    const float clamped = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    // With a slider range of 10 to 30, a share of 0.25 sets 10 + 20 * 0.25 = 15.
    slider->SetValue(slider->MinValue + (slider->MaxValue - slider->MinValue) * clamped);
}

float ProgressBar::Progress() const
{
    const Engine::UI::Slider* slider = _slider.Get();
    return slider ? slider->NormalizedValue() : 0.0f;
}

} // namespace Game::UI
