#pragma once
// Game::Boot language choice — a run that names the language of its texts
// (glacemut --language JP: tests and screenshots of each language table)
// instead of taking the device's. Without it the device's language decides,
// as on a phone.
//
// Main thread, before the first scene with localised labels loads.
#include <string_view>

namespace Game::Boot {

/// What a run may name, for help and error lines: "EN, RU, DE, JP, ZH or KO".
inline constexpr const char* c_languageChoices = "EN, RU, DE, JP, ZH or KO";

/// Whether name is one of the language tables, in any letter case; "JA",
/// the ISO code for Japanese, is taken for JP.
bool IsLanguageName(std::string_view name);
/// Makes the localisation use that language instead of the device's; false
/// (and nothing changed) for a name IsLanguageName refuses.
bool ChooseLanguage(std::string_view name);

} // namespace Game::Boot
