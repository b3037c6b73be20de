#pragma once
// Game::Services::LocalizationManager — turns text keys into the current
// language's texts.
//
// Initialize loads the settings asset, picks the language from the device's
// preferred locales and loads that language's table; SwitchLanguage changes
// the language later. A language's table is loaded the first time it is used
// and kept for the life of the application. Labels listen on
// OnLocalesChangeEvent and read their text again when it fires.
//
// Lookup rules: a key found gives its text; a key missing from a loaded
// table gives an empty text without a log line (the label goes blank); with
// no settings yet or no table for the current language the lookup logs
// "Localization error: " with the reason and gives the key back, so labels
// show their keys.
//
// Resources are read through a loader given at construction (the engine's
// resource store by default), so tests and tools can hand in their own tables.
// The single instance is created on first access. Main thread only.
#include "engine/core/Resources.h"
#include "engine/platform/Locale.h"
#include "game/core/HandlerList.h"
#include "game/services/Language.h"
#include "game/services/LocaleTable.h"
#include "game/services/LocalesSettings.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Services {

class LocalizationManager {
public:
    /// Reads a text resource by its resource path; nullopt when absent.
    using ResourceLoader = std::function<std::optional<std::string>(const std::string& path)>;
    /// Gives the device's preferred locales, most wanted first.
    using LocaleSource = std::function<std::vector<Engine::Platform::Locale>()>;

    /// Resource path of the settings asset.
    static constexpr const char* c_settingsPath = "CoreSettings/LocaleSettings";

    /// The application's manager (resource store, device locales), created on first use.
    static LocalizationManager& Instance();

    explicit LocalizationManager(ResourceLoader loader = &Engine::Core::Resources::LoadText,
                                 LocaleSource locales = &Engine::Platform::PreferredLocales);
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // --- Language ---------------------------------------------------------
    /// Loads the settings, picks the device's language and loads its table;
    /// does nothing once it has succeeded. A bad settings asset is logged.
    void Initialize();
    /// Makes lang current, loading its table on first use; notifies listeners.
    /// Does nothing before Initialize.
    void SwitchLanguage(Language lang);
    /// Makes Initialize take lang instead of the device's language (a run
    /// that names its language on the command line: tests, screenshots of
    /// each table); when already initialised, switches to it at once.
    void OverrideDeviceLanguage(Language lang);
    /// True once the settings are loaded.
    bool IsInitialized() const { return _settings.has_value(); }
    /// The current language (EN before Initialize).
    Language CurrentLanguage() const;

    // --- Texts ------------------------------------------------------------
    /// The current language's text of key (see the lookup rules above).
    std::string operator[](std::string_view key) const;
    /// Same as operator[].
    std::string Text(std::string_view key) const { return (*this)[key]; }
    /// The current language's text of key when its table has the key, else
    /// fallback; never logs (texts whose original lives in a data asset, see
    /// DataTexts.h: English and a missing translation show the asset's text).
    std::string TextOr(std::string_view key, std::string_view fallback) const;

    /// Raised whenever a language's table has become current.
    Core::HandlerList<> OnLocalesChangeEvent;

private:
    void LoadLocales();

    ResourceLoader _loader;
    LocaleSource _locales;
    std::optional<LocalesSettings> _settings;
    std::optional<Language> _override;
    std::map<Language, LocaleTable> _localesMap;
};

} // namespace Game::Services
