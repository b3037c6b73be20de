#pragma once
// Engine::Render::QualitySettings — the player's render choices as kept in
// the stored settings: the quality preset, the render scale and whether the
// scale follows the frame time (dynamic).
//
// Keys (strings, as every stored setting): "render.quality" ("low",
// "medium", "high"), "render.scale" (0.5-1.0) and "render.dynamicScale"
// ("true"/"false"). A device with no stored choice gets the preset its cores
// and screen call for (DefaultQuality), with its render scale, and that
// choice is stored, so it stays the same on the next start and the settings
// screen shows it. A stored value that does not read (hand-edited, or from a
// newer version) is logged and replaced by the default; it never stops the game.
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

/// The stored choice; keys missing or unreadable take `fallback`'s values and
/// are written back, so the store always holds a full, valid choice.
QualityChoice LoadQualityChoice(Core::StoredSettings& store, const QualityChoice& fallback);
/// Writes the choice (in memory until the store is saved).
void StoreQualityChoice(Core::StoredSettings& store, const QualityChoice& choice);

} // namespace Engine::Render
