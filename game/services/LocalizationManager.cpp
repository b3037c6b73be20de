/*
 * Keeps the current language in the settings and the parsed tables in a map by language, and
 * answers text lookups from the table of the current one. Initialize has to succeed first, because
 * switching and loading both work on the settings it stores. Each change of language ends in
 * OnLocalesChangeEvent, raised either by LoadLocales or, for a table already held, by
 * SwitchLanguage.
 */
#include "game/services/LocalizationManager.h"

#include "engine/core/Log.h"

#include <exception>

namespace Game::Services {
namespace {

using Engine::Core::Log;

constexpr const char* c_tag = "(LocalizationManager) ";

void LogLookupError(std::string_view reason)
{
    Log::Error(std::string(c_tag) + "Localization error: " + std::string(reason));
}

} // namespace

LocalizationManager& LocalizationManager::Instance()
{
    // Never destroyed: labels torn down during exit may still unsubscribe.
    static LocalizationManager* instance = new LocalizationManager();
    return *instance;
}

LocalizationManager::LocalizationManager(ResourceLoader loader, LocaleSource locales)
    : _loader(std::move(loader)), _locales(std::move(locales))
{
}

Language LocalizationManager::CurrentLanguage() const { return _settings ? _settings->Language : Language::EN; }

void LocalizationManager::Initialize()
{
    // Failures below leave _settings empty, so Initialize may be called again after one.
    if (_settings) {
        return;
    }
    const std::optional<std::string> text = _loader(c_settingsPath);
    if (!text) {
        LogLookupError(std::string("settings asset not found: ") + c_settingsPath);
        return;
    }
    try {
        _settings = LocalesSettings::FromJson(*text, c_settingsPath);
    } catch (const std::exception& e) {
        LogLookupError(e.what());
        return;
    }
    // Replaces whatever language the asset named; it must precede LoadLocales, which builds its
    // path from this value.
    _settings->Language = _override ? *_override : LanguageForDevice(_locales());
    LoadLocales();
    Log::Info(std::string(c_tag) + "Localization initialized!");
}

void LocalizationManager::SwitchLanguage(Language lang)
{
    if (!_settings) {
        return;
    }
    _settings->Language = lang;
    // LoadLocales raises the event itself, so only the other branch does it here; listeners hear
    // one event per switch.
    if (!_localesMap.contains(lang)) {
        LoadLocales();
    } else {
        OnLocalesChangeEvent.Invoke();
    }
}

void LocalizationManager::OverrideDeviceLanguage(Language lang)
{
    // Stored first, since before Initialize the switch below does nothing and only this value
    // carries the choice over.
    _override = lang;
    SwitchLanguage(lang);
}

void LocalizationManager::LoadLocales()
{
    const Language language = _settings->Language;
    const std::string path = _settings->GetLocalesTextResourcesPath();
    if (const std::optional<std::string> text = _loader(path)) {
        if (!_localesMap.contains(language)) {
            _localesMap.emplace(language, LocaleTable::Parse(*text, [](std::string_view key) {
                                    Log::Warning(std::string(c_tag) +
                                                 "Localization duplicates key: " + std::string(key));
                                }));
        }
    } else {
        // The language stays current without a map entry: lookups log and return keys, and the
        // next switch to it tries the loader again.
        Log::Warning(std::string(c_tag) + "language table not found: " + path);
    }
    // Raised after the table is stored, so listeners that read their texts at once get the new
    // ones.
    OnLocalesChangeEvent.Invoke();
    Log::Info(std::string(c_tag) + "Language set to: " + std::string(LanguageName(language)));
}

std::string LocalizationManager::operator[](std::string_view key) const
{
    if (!_settings) {
        LogLookupError("localization is not initialized");
        return std::string(key);
    }
    const auto table = _localesMap.find(_settings->Language);
    if (table == _localesMap.end()) {
        LogLookupError("no language table loaded for " + std::string(LanguageName(_settings->Language)));
        return std::string(key);
    }
    const std::string* text = table->second.Find(key);
    return text != nullptr ? *text : std::string();
}

std::string LocalizationManager::TextOr(std::string_view key, std::string_view fallback) const
{
    // Unlike operator[], a key missing from a loaded table gives the fallback here, not an empty
    // text.
    if (_settings) {
        if (const auto table = _localesMap.find(_settings->Language); table != _localesMap.end()) {
            if (const std::string* text = table->second.Find(key)) {
                return *text;
            }
        }
    }
    return std::string(fallback);
}

} // namespace Game::Services
