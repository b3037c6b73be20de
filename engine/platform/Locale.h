#pragma once
// Engine::Platform::PreferredLocales — the languages the user has set on the
// device, most wanted first (SDL's preferred locales).
//
// Languages are ISO-639 codes in lower case ("en", "ru", "zh"), countries
// ISO-3166 codes ("US", "CN") or empty when the system names the language
// only. Which of them the game supports is the game's business.
//
// Main thread; the call asks the operating system, so callers ask once and
// keep the answer.
#include <string>
#include <vector>

namespace Engine::Platform {

/// One preferred locale.
struct Locale {
    std::string Language;
    std::string Country;
};

/// The user's preferred locales; empty when the system does not tell.
std::vector<Locale> PreferredLocales();

} // namespace Engine::Platform
