/*
 * Turns a typed language name into a Services::Language and overrides the device's language with
 * it. Both public functions go through LanguageNamed, so they accept exactly the same names.
 */
#include "game/boot/LanguageChoice.h"

#include "game/services/Language.h"
#include "game/services/LocalizationManager.h"

#include <optional>
#include <string>

namespace Game::Boot {
namespace {

std::optional<Services::Language> LanguageNamed(std::string_view name)
{
    std::string upper(name);
    // Only a to z are changed, whatever the locale: "ja" becomes "JA" and is then looked up as
    // "JP".
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    // The table is named JP; people who know the ISO code type JA.
    return Services::ParseLanguage(upper == "JA" ? "JP" : upper);
}

} // namespace

bool IsLanguageName(std::string_view name) { return LanguageNamed(name).has_value(); }

bool ChooseLanguage(std::string_view name)
{
    const auto language = LanguageNamed(name);
    if (!language) {
        return false;
    }
    Services::LocalizationManager::Instance().OverrideDeviceLanguage(*language);
    return true;
}

} // namespace Game::Boot
