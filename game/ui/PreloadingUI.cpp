/*
 * Runs a named routine that writes the loading texts into a label, and passes the load's progress
 * on to a separate bar. Open starts the routine and OnDisable stops it by the same name. Label and
 * bar work independently, and either may be absent.
 */
#include "game/ui/PreloadingUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Game::UI {

namespace {
constexpr const char* c_routineName = "PreloadingUI.Animate";
constexpr const char* c_frames[] = {"Loading ", "Loading .", "Loading ..", "Loading ..."};
} // namespace

void PreloadingUI::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<PreloadingUI>("PreloadingUI");
    AddFields(builder);
    builder.Field("label", &PreloadingUI::_label).Field("progressBar", &PreloadingUI::_progressBar);
}

void PreloadingUI::Open()
{
    GameUI::Open();
    // Opening again restarts the dots rather than running two animations.
    StopRoutine(c_routineName);
    StartRoutine(c_routineName, Animate());
}

void PreloadingUI::OnDisable() { StopRoutine(c_routineName); }

void PreloadingUI::SetProgress(float progress)
{
    if (ProgressBar* bar = _progressBar.Get())
        bar->SetProgress(progress);
}

float PreloadingUI::Progress() const
{
    const ProgressBar* bar = _progressBar.Get();
    return bar ? bar->Progress() : 0.0f;
}

Engine::Core::Routine PreloadingUI::Animate()
{
    // Has no exit of its own and runs until stopped; one round takes 4 x 0.25 = 1 second.
    for (;;) {
        for (const char* text : c_frames) {
            // Fetched again at each step, as the label may have gone during the wait.
            if (Engine::UI::Label* label = _label.Get())
                label->SetText(text);
            co_yield Engine::Core::WaitSeconds(c_step);
        }
    }
}

} // namespace Game::UI
