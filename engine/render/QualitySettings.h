#pragma once
// Engine::Render::QualitySettings — the player's render choices as kept in
// the stored settings: the quality preset, the render scale and whether the
// scale follows the frame time (dynamic).
//
// Keys (strings, as every stored setting): "render.quality" ("low",
// "medium", "high"), "render.scale" (0.5-1.0) and "render.dynamicScale"
// ("true"/"false"). Only what the player chose is stored: a key that is
// missing takes the preset the cores and screen call for now
// (DefaultQuality) with its render scale. Storing the first start's pick
// instead would keep it for ever on whatever the process later runs on
// (a profile restored onto a smaller phone, a run pinned to two cores). A
// stored value that does not read (hand-edited, or from a newer version) is
// logged and dropped, so the default holds; it never stops the game.
//
// Main thread; the store itself is thread-safe.
#include "engine/render/RenderQuality.h"

namespace Engine::Core {
class StoredSettings;
}

namespace Engine::Render {

struct QualityChoice {
    QualityLevel Level = QualityLevel::High;
    float RenderScale = 1.0f;
    bool DynamicScale = false;

    /// The choice for a device without one: the preset and its render scale, fixed.
    static QualityChoice DefaultFor(QualityLevel level);
};

inline constexpr const char* c_qualityKey = "render.quality";
inline constexpr const char* c_renderScaleKey = "render.scale";
inline constexpr const char* c_dynamicScaleKey = "render.dynamicScale";

/// The stored choice; keys missing or unreadable take `fallback`'s values
/// (unreadable ones are removed from the store).
QualityChoice LoadQualityChoice(Core::StoredSettings& store, const QualityChoice& fallback);
/// Writes the choice (in memory until the store is saved).
void StoreQualityChoice(Core::StoredSettings& store, const QualityChoice& choice);

} // namespace Engine::Render
