/*
 * Runs language choice from the process environment to the game's enum: a guard object sets LANG,
 * the platform layer reports the preferred locales, and LanguageForDevice maps them to a language,
 * with English for unsupported ones.
 */
#include "engine/platform/Locale.h"
#include "game/services/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Game::Services {
namespace {

// On Linux SDL reads the preferred locales from LANG (and LANGUAGE, cleared
// here); setting it drives the whole path from the platform to the game's table.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const char* value)
    {
        for (const char* name : c_names) {
            const char* old = std::getenv(name);
            // The text is copied before unsetenv, after which getenv's pointer may be invalid. An
            // empty optional records that the variable was not set, which differs from being set
            // to "".
            _saved.push_back(old != nullptr ? std::optional<std::string>(old) : std::nullopt);
            unsetenv(name);
        }
        setenv("LANG", value, 1);
    }
    ~LocaleEnvironment()
    {
        // Entry i of _saved belongs to name i, since the constructor pushes exactly one entry per
        // name in the same order.
        for (std::size_t i = 0; i < std::size(c_names); ++i) {
            if (_saved[i]) {
                setenv(c_names[i], _saved[i]->c_str(), 1);
            } else {
                unsetenv(c_names[i]);
            }
        }
    }

private:
    static constexpr const char* c_names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> _saved;
};

TEST(DeviceLanguage, FollowsThePlatformsPreferredLocale)
{
    struct Case {
        const char* environment;
        Language expected;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", Language::RU},
        {"de_DE.UTF-8", Language::DE},
        {"zh_CN.UTF-8", Language::EN},
        {"fr_FR.UTF-8", Language::EN},
    };
    for (const Case& c : cases) {
        // Created anew in each pass, so its destructor restores the environment before the next
        // case, also when the ASSERT below leaves the test early.
        LocaleEnvironment environment(c.environment);
        const auto locales = Engine::Platform::PreferredLocales();
        ASSERT_FALSE(locales.empty()) << c.environment;
        EXPECT_EQ(LanguageForDevice(locales), c.expected) << c.environment;
    }
}

} // namespace
} // namespace Game::Services
