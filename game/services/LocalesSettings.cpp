#include "game/services/LocalesSettings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Game::Services {
namespace {

[[noreturn]] void Fail(std::string_view assetName, std::string_view what) {
    throw std::runtime_error(std::string(assetName) + ": " + std::string(what));
}

} // namespace

LocalesSettings LocalesSettings::FromJson(std::string_view text, std::string_view assetName) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Fail(assetName, "not valid JSON");
    }
    if (!json.is_object()) {
        Fail(assetName, "expected an object");
    }
    for (const auto& [name, value] : json.items()) {
        if (name != "type" && name != "Language" && name != "LocalesPath") {
            Fail(assetName, name + ": unknown field (expected type, Language or LocalesPath)");
        }
    }
    if (const auto type = json.find("type"); type != json.end() && *type != "LocalesSettings") {
        Fail(assetName, "type: expected \"LocalesSettings\"");
    }
    LocalesSettings settings;
    if (const auto language = json.find("Language"); language != json.end()) {
        const auto parsed = language->is_string() ? ParseLanguage(language->get<std::string>()) : std::nullopt;
        if (!parsed) {
            Fail(assetName, "Language: expected one of EN, RU, DE, JP, ZH, KO");
        }
        settings.Language = *parsed;
    }
    const auto path = json.find("LocalesPath");
    if (path == json.end() || !path->is_string() || path->get<std::string>().empty()) {
        Fail(assetName, "LocalesPath: expected a non-empty folder name");
    }
    settings._localesPath = path->get<std::string>();
    return settings;
}

std::string LocalesSettings::GetLocalesTextResourcesPath() const {
    return _localesPath + "/" + std::string(LanguageName(Language));
}

} // namespace Game::Services
