#pragma once
// Game::Services::LocalesSettings — the localisation settings asset
// (CoreSettings/LocaleSettings): the current language and the resource folder
// of the language tables.
//
// Asset format (JSON):  { "type": "LocalesSettings", "Language": "EN", "LocalesPath": "locales" }
// "type" and "Language" are optional ("Language" is overwritten from the
// device at start-up); "LocalesPath" is required; any other member is an
// error, so a misspelt field never passes silently.
#include "game/services/Language.h"

#include <string>
#include <string_view>

namespace Game::Services {

class LocalesSettings {
public:
    /// The settings in an asset's text; throws std::runtime_error naming the
    /// asset and the field at fault.
    static LocalesSettings FromJson(std::string_view text, std::string_view assetName);

    /// The resource path of the current language's table: folder + "/" + member name.
    std::string GetLocalesTextResourcesPath() const;
    /// The resource folder of the language tables.
    const std::string& LocalesPath() const { return _localesPath; }

    /// The current language.
    Game::Services::Language Language = Game::Services::Language::EN;

private:
    std::string _localesPath;
};

} // namespace Game::Services
