/*
 * Tests reading the localization settings from JSON text, the table path built from them, and the
 * error text for each kind of bad asset. The second argument of FromJson is the asset name that
 * opens each message.
 */
#include "game/services/LocalesSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Game::Services {
namespace {

TEST(LocalesSettings, ReadsTheAssetAndBuildsTheTablePath)
{
    const auto settings =
        LocalesSettings::FromJson(R"({"type": "LocalesSettings", "Language": "RU", "LocalesPath": "loc"})", "S");
    EXPECT_EQ(settings.Language, Language::RU);
    // The path is the folder, a slash and the language's name, so it changes with Language.
    EXPECT_EQ(settings.GetLocalesTextResourcesPath(), "loc/RU");
}

TEST(LocalesSettings, BadAssetsNameTheFieldAtFault)
{
    struct Case {
        const char* json;
        const char* message;
    };
    // Unknown fields are errors, so a misspelled "Langauge" is reported instead of being ignored.
    // The optional "type" must match if present.
    const Case cases[] = {
        {"{", "S: malformed JSON at line 1, column 2: unexpected end of file"},
        {"[]", "S: expected an object"},
        {R"({})", "S: LocalesPath: expected a non-empty folder name"},
        {R"({"LocalesPath": ""})", "S: LocalesPath: expected a non-empty folder name"},
        {R"({"LocalesPath": 3})", "S: LocalesPath: expected a non-empty folder name"},
        {R"({"LocalesPath": "l", "Language": "FR"})", "S: Language: expected one of EN, RU, DE, JP, ZH, KO"},
        {R"({"LocalesPath": "l", "Langauge": "RU"})",
         "S: Langauge: unknown field (expected type, Language or LocalesPath)"},
        {R"({"type": "SoundSettings", "LocalesPath": "l"})", "S: type: expected \"LocalesSettings\""},
    };
    for (const Case& c : cases) {
        try {
            LocalesSettings::FromJson(c.json, "S");
            // ADD_FAILURE records the wrongly accepted input and lets the remaining cases run,
            // where FAIL would end the test.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.json;
        }
    }
}

} // namespace
} // namespace Game::Services
