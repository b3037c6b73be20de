/*
 * Covers the mapping from platform locales to the game's languages and the conversion between a
 * language and its name. Locales without a table of their own fall back to English.
 */
#include "game/services/Language.h"

#include <gtest/gtest.h>

namespace Game::Services {
namespace {

using Engine::Platform::Locale;

TEST(Language, DeviceLocaleChoosesTheTable)
{
    struct Case {
        Locale locale;
        Language expected;
    };
    const Case cases[] = {
        {{"ru", "RU"}, Language::RU},
        {{"ru", ""}, Language::RU},
        {{"de", "AT"}, Language::DE},
        {{"ja", "JP"}, Language::JP},
        {{"ko", "KR"}, Language::KO},
        {{"zh", ""}, Language::ZH},
        // Simplified and traditional Chinese are not plain Chinese.
        {{"zh", "CN"}, Language::EN},
        {{"zh", "TW"}, Language::EN},
        {{"fr", "FR"}, Language::EN},
        {{"en", "US"}, Language::EN},
        {{"", ""}, Language::EN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageForLocale(c.locale), c.expected) << c.locale.Language << "_" << c.locale.Country;
    }
}

TEST(Language, DeviceDecidesByItsFirstLocale)
{
    EXPECT_EQ(LanguageForDevice({}), Language::EN);
    // A supported language further down the list is not searched for: French comes first and is
    // unsupported, so the result is English, not Russian.
    EXPECT_EQ(LanguageForDevice({{"fr", ""}, {"ru", ""}}), Language::EN);
    EXPECT_EQ(LanguageForDevice({{"de", ""}, {"en", ""}}), Language::DE);
}

TEST(Language, MemberNamesRoundTrip)
{
    // The loop relies on the enum's values running from 0 to 5 without a gap.
    for (int i = 0; i <= 5; ++i) {
        const auto language = static_cast<Language>(i);
        EXPECT_EQ(ParseLanguage(LanguageName(language)), language);
    }
    // Names match by exact case, so "EN" parses but "en" does not.
    EXPECT_EQ(ParseLanguage("en"), std::nullopt);
}

} // namespace
} // namespace Game::Services
