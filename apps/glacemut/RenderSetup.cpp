// The renderer's frame cost for this run: the player's stored quality choice,
// else the one the cores and the screen call for, then --quality and
// --render-scale, which hold for this run only and are not stored, so tests
// and benchmarks never change what a player chose.
#include "apps/glacemut/GameRunner.h"

#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/platform/CpuInfo.h"
#include "engine/render/QualitySettings.h"

#include <string>

namespace Game::App {

void GameRunner::StartRenderQuality()
{
    if (_render->GetRenderer() == nullptr) {
        return;
    }
    namespace Render = Engine::Render;
    const int cores = Engine::Platform::UsableCoreCount();
    const Render::QualityLevel fitting = Render::DefaultQuality(cores, _options.Width, _options.Height);
    Render::QualityChoice choice =
        Render::LoadQualityChoice(Engine::Core::StoredSettings::Main(), Render::QualityChoice::DefaultFor(fitting));
    if (const auto level = Render::ParseQuality(_options.Quality)) {
        choice.Level = *level;
        choice.RenderScale = Render::RenderQuality::For(*level).RenderScale;
    }
    if (_options.RenderScale) {
        choice.RenderScale = *_options.RenderScale;
        choice.DynamicScale = false;
    }
    if (_options.DynamicScale) {
        choice.DynamicScale = true;
    }
    _render->SetQuality(Render::RenderQuality::For(choice.Level));
    _render->SetRenderScale(choice.RenderScale);
    const int fps = _world->GetClock().TargetFrameRate();
    _render->SetDynamicScale(choice.DynamicScale, fps > 0 ? 1000.0 / fps : 1000.0 / 60.0);
    if (!_options.SkipPasses.empty()) {
        _render->GetRenderer()->SetPasses(Render::Passes::All & ~Render::ParsePasses(_options.SkipPasses).value_or(0));
    }
    Engine::Core::Log::Info(std::string("(glacemut) render quality ") + Render::QualityName(choice.Level) +
                            ", render scale " + std::to_string(choice.RenderScale).substr(0, 4) +
                            (choice.DynamicScale ? " (dynamic)" : "") + ", " + std::to_string(cores) + " cores");
}

} // namespace Game::App
