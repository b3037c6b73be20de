#include "game/services/Language.h"

#include <array>
#include <utility>

namespace Game::Services {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 6> c_names{{
    {Language::EN, "EN"},
    {Language::RU, "RU"},
    {Language::DE, "DE"},
    {Language::JP, "JP"},
    {Language::ZH, "ZH"},
    {Language::KO, "KO"},
}};

// ISO-639 codes of the languages that have a table of their own.
constexpr std::array<std::pair<std::string_view, Language>, 5> c_deviceLanguages{{
    {"zh", Language::ZH},
    {"de", Language::DE},
    {"ja", Language::JP},
    {"ko", Language::KO},
    {"ru", Language::RU},
}};

} // namespace

std::string_view LanguageName(Language language)
{
    for (const auto& [value, name] : c_names) {
        if (value == language) {
            return name;
        }
    }
    return "EN";
}

std::optional<Language> ParseLanguage(std::string_view name)
{
    for (const auto& [value, text] : c_names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

Language LanguageForLocale(const Engine::Platform::Locale& locale)
{
    // Simplified and traditional Chinese are system values of their own that
    // the Chinese table is not meant for; only plain Chinese gets it.
    if (locale.Language == "zh" && !locale.Country.empty()) {
        return Language::EN;
    }
    for (const auto& [code, language] : c_deviceLanguages) {
        if (locale.Language == code) {
            return language;
        }
    }
    return Language::EN;
}

Language LanguageForDevice(const std::vector<Engine::Platform::Locale>& preferred)
{
    return preferred.empty() ? Language::EN : LanguageForLocale(preferred.front());
}

} // namespace Game::Services
