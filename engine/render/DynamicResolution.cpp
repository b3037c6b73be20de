#include "engine/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

namespace {
// Weight of the newest frame in the smoothed time: a single hitch (a shader
// compiled, a file read) must not throw the scale down; three long frames in a row do.
constexpr double c_smoothing = 0.35;
// Scales are kept to a grid so that nearly equal values do not count as changes.
constexpr float c_grid = 0.025f;
} // namespace

DynamicResolution::DynamicResolution() : DynamicResolution(Settings{}) {}

DynamicResolution::DynamicResolution(const Settings& settings, float startScale) : _settings(settings)
{
    _settings.MinScale = std::clamp(_settings.MinScale, 0.05f, 1.0f);
    _settings.MaxScale = std::clamp(_settings.MaxScale, _settings.MinScale, 1.0f);
    _scale = std::clamp(startScale, _settings.MinScale, _settings.MaxScale);
}

void DynamicResolution::SetBudget(double budgetMs)
{
    if (std::isfinite(budgetMs) && budgetMs > 0.0)
        _settings.BudgetMs = budgetMs;
}

float DynamicResolution::FrameTimed(double frameMs)
{
    if (!std::isfinite(frameMs) || frameMs <= 0.0)
        return _scale;
    _smoothed = _smoothed <= 0.0 ? frameMs : _smoothed + (frameMs - _smoothed) * c_smoothing;
    if (_wait > 0) {
        --_wait;
        return _scale;
    }
    const double budget = _settings.BudgetMs;
    const double area = static_cast<double>(_scale) * _scale;
    if (_smoothed > budget) {
        // Aim a little under the budget, or the next small rise tips it over again.
        const double fits = area * budget * 0.92 / _smoothed;
        ChangeTo(std::floor(static_cast<float>(std::sqrt(fits)) / c_grid) * c_grid);
    } else if (_smoothed < budget * _settings.RoomFraction && _scale < _settings.MaxScale) {
        const double fits = area * budget * 0.9 / _smoothed;
        const float up = std::min(static_cast<float>(std::sqrt(fits)), _scale + _settings.MaxStepUp);
        const float onGrid = std::floor(up / c_grid) * c_grid;
        if (onGrid > _scale)
            ChangeTo(onGrid);
    }
    return _scale;
}

void DynamicResolution::ChangeTo(float scale)
{
    scale = std::clamp(scale, _settings.MinScale, _settings.MaxScale);
    if (std::abs(scale - _scale) < c_grid * 0.5f)
        return;
    // What the frame should cost at the new scale, by the pixel model, so
    // the next judgement does not act on frames drawn at the old one.
    const double ratio = static_cast<double>(scale) * scale / (static_cast<double>(_scale) * _scale);
    _smoothed *= ratio;
    _scale = scale;
    _wait = _settings.SettleFrames;
}

} // namespace Engine::Render
