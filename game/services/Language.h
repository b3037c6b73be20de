#pragma once
// Game::Services::Language — the languages the game has text tables for, and
// the choice of one from the device's preferred locales.
//
// The member names are also the file names of the language tables
// (locales/EN, locales/RU, ...), so they are part of the data format.
#include "engine/platform/Locale.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Game::Services {

enum class Language { EN = 0, RU = 1, DE = 2, JP = 3, ZH = 4, KO = 5 };

/// Every member in the enumeration's order (a table for each must ship).
inline constexpr std::array<Language, 6> c_allLanguages{Language::EN, Language::RU, Language::DE,
                                                        Language::JP, Language::ZH, Language::KO};

/// The member name ("EN", "RU", ...).
std::string_view LanguageName(Language language);
/// The member with that exact name; nullopt for any other text.
std::optional<Language> ParseLanguage(std::string_view name);

/// The language for one device locale: Chinese, German, Japanese, Korean and
/// Russian have their own; everything else, and Chinese that names a country
/// or script (simplified, traditional), gets EN.
Language LanguageForLocale(const Engine::Platform::Locale& locale);
/// The language for the device: decided by its most preferred locale; EN
/// when the device names none.
Language LanguageForDevice(const std::vector<Engine::Platform::Locale>& preferred);

} // namespace Game::Services
