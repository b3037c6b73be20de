/*
 * Exercises the localization manager without real files or a real device. The fixture hands it two
 * callbacks, one serving texts from a map and one returning a fixed locale list, then observes it
 * through load counts, change notifications and captured log lines. Most tests build a manager
 * with Make, call Initialize and then look up keys or switch language; some look at the state
 * before Initialize.
 */
#include "game/services/LocalizationManager.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Game::Services {
namespace {

using Engine::Core::LogCapture;
using Engine::Platform::Locale;

struct ChangeCounter {
    void OnLocalesChanged() { ++Count; }
    int Count = 0;
};

class LocalizationManagerTest : public ::testing::Test {
protected:
    // Builds the manager but does not initialize it, so a test can check the earlier state. The
    // returned reference lasts until the next Make or the end of the test.
    LocalizationManager& Make(std::vector<Locale> device)
    {
        _manager = std::make_unique<LocalizationManager>(
            [this](const std::string& path) -> std::optional<std::string> {
                // Counted before the lookup, so requests for absent paths count too. Files are
                // looked up at call time, so a test may replace an entry until the manager reads
                // it.
                ++_loads[path];
                const auto it = _files.find(path);
                return it != _files.end() ? std::optional<std::string>(it->second) : std::nullopt;
            },
            [device] { return device; });
        _manager->OnLocalesChangeEvent.Add(Core::MakeHandler<&ChangeCounter::OnLocalesChanged>(&_changes));
        return *_manager;
    }

    std::map<std::string, std::string> _files{
        {LocalizationManager::c_settingsPath, R"({"LocalesPath": "loc"})"},
        {"loc/EN", "play:Play\ntitle:Glacemut"},
        {"loc/RU", "play:\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C"},
    };
    std::map<std::string, int> _loads;
    ChangeCounter _changes;
    LogCapture _log;
    // Declared last and so destroyed first, while the maps, counter and log that its callbacks and
    // handler refer to still exist.
    std::unique_ptr<LocalizationManager> _manager;
};

TEST_F(LocalizationManagerTest, BeforeInitializeLookupsLogAndGiveTheKey)
{
    LocalizationManager& m = Make({{"en", "US"}});
    EXPECT_EQ(m["play"], "play");
    EXPECT_TRUE(_log.Contains("(LocalizationManager) Localization error: "));
    m.SwitchLanguage(Language::RU); // ignored before Initialize
    EXPECT_EQ(_changes.Count, 0);
}

TEST_F(LocalizationManagerTest, InitializePicksTheDeviceLanguageOnce)
{
    LocalizationManager& m = Make({{"ru", "RU"}, {"en", "US"}});
    m.Initialize();
    m.Initialize();
    EXPECT_EQ(m.CurrentLanguage(), Language::RU);
    EXPECT_EQ(m["PLAY"], "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C");
    // The second Initialize neither notifies again nor reloads the table, hence one change and one
    // load.
    EXPECT_EQ(_changes.Count, 1);
    EXPECT_EQ(_loads["loc/RU"], 1);
    EXPECT_TRUE(_log.Contains("(LocalizationManager) Language set to: RU"));
    EXPECT_TRUE(_log.Contains("(LocalizationManager) Localization initialized!"));
}

TEST_F(LocalizationManagerTest, MissingKeyGivesEmptyTextWithoutALogLine)
{
    LocalizationManager& m = Make({});
    m.Initialize();
    // Drops the lines written by Initialize, so the empty log below speaks for the lookup alone.
    _log.Clear();
    EXPECT_EQ(m["nope"], "");
    EXPECT_TRUE(_log.Lines().empty());
}

TEST_F(LocalizationManagerTest, MissingTableLogsAndGivesTheKey)
{
    LocalizationManager& m = Make({{"ja", ""}});
    m.Initialize();
    EXPECT_EQ(m.CurrentLanguage(), Language::JP);
    EXPECT_EQ(_changes.Count, 1); // raised even without a table
    // Without a table the key itself comes back, unlike a key missing from a loaded table, which
    // gives empty text.
    EXPECT_EQ(m["play"], "play");
    EXPECT_TRUE(_log.Contains("(LocalizationManager) Localization error: no language table loaded for JP"));
}

TEST_F(LocalizationManagerTest, SwitchingLoadsATableOnceAndNotifiesEveryTime)
{
    LocalizationManager& m = Make({{"en", "GB"}});
    m.Initialize();
    m.SwitchLanguage(Language::RU);
    m.SwitchLanguage(Language::EN);
    m.SwitchLanguage(Language::RU);
    // One notification from Initialize and one from each of the three switches. Returning to EN
    // and RU uses the tables already loaded, so both load counts stay at 1.
    EXPECT_EQ(_changes.Count, 4);
    EXPECT_EQ(_loads["loc/EN"], 1);
    EXPECT_EQ(_loads["loc/RU"], 1);
    EXPECT_EQ(m.CurrentLanguage(), Language::RU);
}

TEST_F(LocalizationManagerTest, BadSettingsAssetIsLoggedWithItsFieldAndLeavesItUninitialized)
{
    _files[LocalizationManager::c_settingsPath] = R"({"LocalesPath": 3})";
    LocalizationManager& m = Make({});
    m.Initialize();
    EXPECT_FALSE(m.IsInitialized());
    EXPECT_TRUE(_log.Contains("CoreSettings/LocaleSettings: LocalesPath: expected a non-empty folder name"));
}

TEST_F(LocalizationManagerTest, TextOrFallsBackToTheAssetsTextWithoutALogLine)
{
    LocalizationManager& m = Make({{"ru", ""}});
    EXPECT_EQ(m.TextOr("play", "Play"), "Play"); // before Initialize: the asset's text, no error
    m.Initialize();
    EXPECT_EQ(m.TextOr("PLAY", "Play"), "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C");
    EXPECT_EQ(m.TextOr("level.x.title", "Ice Peak"), "Ice Peak"); // no translation: the asset's text
    m.SwitchLanguage(Language::DE);                               // no table at all
    EXPECT_EQ(m.TextOr("play", "Play"), "Play");
    // The log is never cleared in this test, so this covers every TextOr call above, including
    // those made before Initialize and without a German table.
    EXPECT_FALSE(_log.Contains("Localization error"));
}

TEST_F(LocalizationManagerTest, AnOverriddenLanguageWinsOverTheDeviceBeforeAndAfterInitialize)
{
    LocalizationManager& m = Make({{"ru", "RU"}});
    m.OverrideDeviceLanguage(Language::EN); // before Initialize: remembered, nothing loaded yet
    EXPECT_EQ(_changes.Count, 0);
    m.Initialize();
    EXPECT_EQ(m.CurrentLanguage(), Language::EN);
    EXPECT_EQ(m["title"], "Glacemut");
    EXPECT_EQ(_loads.count("loc/RU"), 0u);  // the device's table is never read
    m.OverrideDeviceLanguage(Language::RU); // after: switches at once
    EXPECT_EQ(m.CurrentLanguage(), Language::RU);
    // Initialize raised the first change and the later override the second; the override before
    // Initialize raised none.
    EXPECT_EQ(_changes.Count, 2);
}

} // namespace
} // namespace Game::Services
