/*
 * Reads and writes the player's quality choice as three separate text settings. Loading starts
 * from the fallback and overrides one field per readable key, so a bad value costs that field
 * alone. Storing writes text that loading accepts, as long as the scale lies within the range
 * ParseScale checks.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/render/SceneTarget.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace Engine::Render {

namespace {

std::optional<float> ParseScale(const std::string& text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "0.75x" stops early and fails, and so does an empty
    // string. from_chars also reads "nan" and "inf", which must not get through as a scale.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < SceneTarget::c_minScale || value > SceneTarget::c_maxScale)
        return std::nullopt;
    return value;
}

std::string FormatScale(float scale)
{
    char text[32];
    // Gives the shortest text that reads back as the same float, so 0.75 is stored as "0.75" and
    // survives a load and store unchanged.
    const auto [end, error] = std::to_chars(text, text + sizeof text, scale);
    return error == std::errc() ? std::string(text, end) : "1";
}

// An unreadable value is dropped, so the default holds for it from now on
// and the settings screen shows what the game uses.
void Rejected(Core::StoredSettings& store, const char* key, const std::string& value, const char* expected)
{
    Core::Log::Warning(std::string("(render) stored setting ") + key + " \"" + value + "\" is not " + expected +
                       "; using the default");
    store.DeleteKey(key);
}

} // namespace

QualityChoice QualityChoice::DefaultFor(QualityLevel level)
{
    QualityChoice choice;
    choice.Level = level;
    choice.RenderScale = RenderQuality::For(level).RenderScale;
    choice.DynamicScale = false;
    return choice;
}

QualityChoice LoadQualityChoice(Core::StoredSettings& store, const QualityChoice& fallback)
{
    QualityChoice choice = fallback;
    if (const auto text = store.GetString(c_qualityKey)) {
        if (const auto level = ParseQuality(*text))
            choice.Level = *level;
        else
            Rejected(store, c_qualityKey, *text, "low, medium or high");
    }
    // Read apart from the level: a stored level does not bring its preset scale along, so the
    // fallback's scale stays unless this key is readable.
    if (const auto text = store.GetString(c_renderScaleKey)) {
        if (const auto scale = ParseScale(*text))
            choice.RenderScale = *scale;
        else
            Rejected(store, c_renderScaleKey, *text, "a number from 0.5 to 1");
    }
    if (const auto text = store.GetString(c_dynamicScaleKey)) {
        if (*text == "true" || *text == "false")
            choice.DynamicScale = *text == "true";
        else
            Rejected(store, c_dynamicScaleKey, *text, "true or false");
    }
    return choice;
}

void StoreQualityChoice(Core::StoredSettings& store, const QualityChoice& choice)
{
    // Only what changed, so a start that changes nothing leaves the file alone.
    auto set = [&store](const char* key, const std::string& value) {
        // A missing key compares unequal to any text, so it is written even when the choice equals
        // the default.
        if (store.GetString(key) != value)
            store.SetString(key, value);
    };
    set(c_qualityKey, QualityName(choice.Level));
    set(c_renderScaleKey, FormatScale(choice.RenderScale));
    set(c_dynamicScaleKey, choice.DynamicScale ? "true" : "false");
}

} // namespace Engine::Render
