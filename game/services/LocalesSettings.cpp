/*
 * Turns the settings JSON into a LocalesSettings object and builds the current table's resource
 * path from it. Checks run from the root's shape through the member names to the values, and the
 * first failure throws, so a caller never gets half-filled settings.
 */
#include "game/services/LocalesSettings.h"

#include "engine/data/JsonReader.h"

namespace Game::Services {

LocalesSettings LocalesSettings::FromJson(std::string_view text, std::string_view assetName)
{
    const Engine::Data::JsonFile file = Engine::Data::ParseJsonFile(std::string(text), std::string(assetName));
    const Engine::Data::JsonNode json = Engine::Data::JsonNode::Root(file);
    if (!json.Value().is_object()) {
        json.Fail("expected an object");
    }
    for (const auto& [name, value] : json.AsObject()) {
        if (name != "type" && name != "Language" && name != "LocalesPath") {
            value.Fail("unknown field (expected type, Language or LocalesPath)");
        }
    }
    if (const auto type = json.Find("type"); type && type->Value().get<std::string_view>() != "LocalesSettings") {
        type->Fail("expected \"LocalesSettings\"");
    }
    LocalesSettings settings;
    if (const auto language = json.Find("Language")) {
        // A non-string value becomes nullopt, so it ends in the same error as an unknown name.
        // Names match exactly: "en" is refused.
        const auto parsed = language->Value().is_string() ? ParseLanguage(language->AsString()) : std::nullopt;
        if (!parsed) {
            language->Fail("expected one of EN, RU, DE, JP, ZH, KO");
        }
        settings.Language = *parsed;
    }
    const auto path = json.Find("LocalesPath");
    if (!path || !path->Value().is_string() || path->AsString().empty()) {
        throw Engine::Data::DataError(file.Name, "LocalesPath", "expected a non-empty folder name");
    }
    settings._localesPath = path->AsString();
    return settings;
}

std::string LocalesSettings::GetLocalesTextResourcesPath() const
{
    // The folder "locales" with DE gives "locales/DE"; a trailing slash in the folder would be
    // doubled.
    return _localesPath + "/" + std::string(LanguageName(Language));
}

} // namespace Game::Services
