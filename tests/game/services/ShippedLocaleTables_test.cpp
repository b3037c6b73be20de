// The language tables the game ships, one per Language member: each is clean
// UTF-8 in the table format with nothing the parser would silently drop or
// cut, holds exactly the English table's keys (and, but for English, the keys
// of the data assets' texts: level titles and descriptions, story replicas,
// task lines), keeps the English texts' placeholders, loads through the manager for a device of its language, and
// has a glyph for every character in the UI's face or its CJK fallback.
// A failure names the table and the key or line at fault, so whoever adds a
// key to EN sees at once which tables still need it.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/data/JsonReader.h"
#include "engine/data/Utf8.h"
#include "engine/render/text/Font.h"
#include "engine/ui/UiFont.h"
#include "game/services/DataTexts.h"
#include "game/services/LocalizationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Game::Services {
namespace {

using Engine::Core::LogCapture;
using Engine::Platform::Locale;

// The device language code that picks each table.
const std::map<Language, std::string> c_deviceCodes{
    {Language::EN, "en"}, {Language::RU, "ru"}, {Language::DE, "de"},
    {Language::JP, "ja"}, {Language::ZH, "zh"}, {Language::KO, "ko"},
};

std::string TableText(Language language)
{
    const auto text = Engine::Core::Resources::LoadText("locales/" + std::string(LanguageName(language)));
    return text.value_or("");
}

// Every text of the data assets a player reads, by its locale key (lower
// case, as tables store keys), with the asset's English: the career's levels
// with their story replicas, and each level's task set.
std::map<std::string, std::string> DataTexts()
{
    using Engine::Data::JsonNode;
    std::map<std::string, std::string> texts;
    const auto add = [&](const std::string& key, const JsonNode& text) {
        texts[LocaleTable::LowerKey(key)] = text.AsString();
    };
    const auto load = [](const std::string& path) {
        const auto text = Engine::Core::Resources::LoadText(path);
        EXPECT_TRUE(text.has_value()) << path;
        return Engine::Data::ParseJsonFile(text.value_or("{}"), path + ".json");
    };
    const Engine::Data::JsonFile career = load("data/CareerConfig");
    for (const JsonNode& level : JsonNode::Root(career).Require("Levels").AsArray()) {
        const std::string scene = level.Require("SceneName").AsString();
        add(LevelTitleKey(scene), level.Require("Title"));
        add(LevelDescriptionKey(scene), level.Require("Description"));
        const std::vector<JsonNode> slides = level.Require("StorySlides").AsArray();
        for (std::size_t slide = 0; slide < slides.size(); ++slide) {
            const std::vector<JsonNode> replicas = slides[slide].Require("Replicas").AsArray();
            for (std::size_t replica = 0; replica < replicas.size(); ++replica)
                add(StoryReplicaKey(scene, static_cast<int>(slide), static_cast<int>(replica)),
                    replicas[replica].Require("Replica"));
        }
        const Engine::Data::JsonFile tasks = load("data/Tasks/" + scene + "_Tasks");
        for (const JsonNode& task : JsonNode::Root(tasks).Require("List").AsArray()) {
            const std::string id = task.Require("ID").AsString();
            add(TaskWhatKey(scene, id), task.Require("NameWhat"));
            add(TaskHowKey(scene, id), task.Require("NameHow"));
        }
    }
    return texts;
}

// The placeholders of a format text ("{0}", "{1}", ...) in order of appearance, sorted.
std::vector<std::string> Placeholders(const std::string& text)
{
    std::vector<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            break;
        const std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; }))
            found.push_back(text.substr(open, close - open + 1));
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "(none)" : text;
}

// Task ids of the tutorial begin with "#", so data-text keys may hold one.
bool IsKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '#';
}

// Every line that the table format would read other than as its author meant:
// the parser splits at each ":", ignores lines without one and trims nothing.
std::vector<std::string> FormatProblems(const std::string& text)
{
    std::vector<std::string> problems;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::string at = "line " + std::to_string(number) + ": ";
        if (!Engine::Data::IsValidUtf8(line)) {
            problems.push_back(at + "not valid UTF-8");
            continue;
        }
        if (line.find('\r') != std::string::npos)
            problems.push_back(at + "carriage return (tables are saved with LF line ends)");
        if (number == 1 && line.starts_with("\xEF\xBB\xBF"))
            problems.push_back(at + "byte order mark (it would become part of the first key)");
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            if (!line.empty() && !line.starts_with("#"))
                problems.push_back(at + "no colon and not a # note: the line is dropped");
            continue;
        }
        if (line.starts_with("#")) {
            problems.push_back(at + "a # note with a colon is read as a key");
            continue;
        }
        const std::string key = line.substr(0, colon);
        const std::string value = line.substr(colon + 1);
        if (key.empty() || !std::all_of(key.begin(), key.end(), IsKeyCharacter))
            problems.push_back(at + "key \"" + key + "\" is not lower-case letters, digits, '_', '.' and '#'");
        if (value.find(':') != std::string::npos)
            problems.push_back(at + "second colon: the text would be cut to \"" + value.substr(0, value.find(':')) +
                               "\"");
        if (value.empty())
            problems.push_back(at + "empty text for \"" + key + "\"");
        else if (value.front() == ' ' || value.back() == ' ')
            problems.push_back(at + "text of \"" + key + "\" starts or ends with a space (texts are not trimmed)");
    }
    return problems;
}

class ShippedLocaleTable : public ::testing::TestWithParam<Language> {
protected:
    std::string Name() const { return std::string(LanguageName(GetParam())); }
};

TEST_P(ShippedLocaleTable, IsCleanUtf8InTheTableFormat)
{
    const std::string text = TableText(GetParam());
    ASSERT_FALSE(text.empty()) << "locales/" << Name() << " is missing or empty";
    for (const std::string& problem : FormatProblems(text))
        ADD_FAILURE() << "locales/" << Name() << ": " << problem;
    std::vector<std::string> duplicates;
    LocaleTable::Parse(text, [&](std::string_view key) { duplicates.emplace_back(key); });
    EXPECT_TRUE(duplicates.empty()) << "locales/" << Name() << " repeats " << Joined(duplicates);
}

TEST_P(ShippedLocaleTable, HoldsExactlyTheEnglishKeysWithTheirPlaceholders)
{
    const LocaleTable english = LocaleTable::Parse(TableText(Language::EN));
    const LocaleTable table = LocaleTable::Parse(TableText(GetParam()));
    ASSERT_GT(english.Size(), 0u);
    // What this table must hold, with the English text each translates.
    std::map<std::string, std::string> expected(english.Texts().begin(), english.Texts().end());
    const std::map<std::string, std::string> data = DataTexts();
    for (const auto& [key, text] : data) {
        // English data texts are written once, in their assets.
        EXPECT_EQ(english.Find(key), nullptr) << "locales/EN repeats the data text \"" << key << "\"";
        if (GetParam() != Language::EN)
            expected.emplace(key, text);
    }
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    for (const auto& [key, text] : expected) {
        const std::string* translated = table.Find(key);
        if (translated == nullptr) {
            missing.push_back(key);
            continue;
        }
        EXPECT_EQ(Joined(Placeholders(*translated)), Joined(Placeholders(text)))
            << "locales/" << Name() << ": \"" << key << "\" is \"" << *translated << "\", English \"" << text << "\"";
    }
    for (const auto& [key, text] : table.Texts())
        if (!expected.contains(key))
            extra.push_back(key);
    std::sort(extra.begin(), extra.end());
    EXPECT_TRUE(missing.empty()) << "locales/" << Name() << " lacks " << Joined(missing);
    EXPECT_TRUE(extra.empty()) << "locales/" << Name()
                               << " has keys neither EN nor the data assets have: " << Joined(extra);
}

TEST(ShippedDataTexts, EveryLevelTaskAndReplicaHasAKeyAndEnglishText)
{
    const std::map<std::string, std::string> texts = DataTexts();
    EXPECT_TRUE(texts.contains("level.level_1.title"));
    EXPECT_TRUE(texts.contains("task.education.#getfinish.what"));
    EXPECT_TRUE(texts.contains("story.education.0.1"));
    for (const auto& [key, text] : texts) {
        EXPECT_TRUE(std::all_of(key.begin(), key.end(), IsKeyCharacter)) << key;
        EXPECT_FALSE(text.empty()) << key;
    }
}

TEST_P(ShippedLocaleTable, LoadsForADeviceOfItsLanguage)
{
    LogCapture log;
    LocalizationManager m(&Engine::Core::Resources::LoadText, [] {
        return std::vector<Locale>{{c_deviceCodes.at(GetParam()), ""}};
    });
    m.Initialize();
    ASSERT_TRUE(m.IsInitialized());
    EXPECT_EQ(m.CurrentLanguage(), GetParam());
    const LocaleTable table = LocaleTable::Parse(TableText(GetParam()));
    for (const auto& [key, text] : table.Texts())
        EXPECT_EQ(m[key], text) << key;
    EXPECT_FALSE(log.Contains("Localization error")) << "locales/" << Name();
    EXPECT_FALSE(log.Contains("not found")) << "locales/" << Name();
}

TEST_P(ShippedLocaleTable, EveryCharacterHasAGlyphInTheUiFaceOrItsFallback)
{
    Engine::UI::UseUiFont();
    const std::shared_ptr<Engine::Render::Font> font = Engine::Render::Font::SharedDefault();
    std::set<char32_t> boxes;
    const LocaleTable table = LocaleTable::Parse(TableText(GetParam()));
    for (const auto& [key, text] : table.Texts()) {
        std::vector<char32_t> codes;
        Engine::Data::DecodeUtf8(text, codes);
        for (const char32_t code : codes) {
            bool found = false;
            for (int face = 0; face < font->FaceCount() && !found; ++face)
                found = font->Face(face).HasGlyph(code);
            // U+FFFD is drawn, but only ever stands for a broken byte.
            if (!found || code == Engine::Data::c_replacementChar)
                boxes.insert(code);
        }
    }
    std::string listed;
    for (const char32_t code : boxes) {
        char hex[16];
        std::snprintf(hex, sizeof hex, " U+%04X", static_cast<unsigned>(code));
        listed += hex;
    }
    EXPECT_TRUE(boxes.empty()) << "locales/" << Name() << " would show boxes for" << listed;
    Engine::Render::Font::SetSharedDefault(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLocaleTable, ::testing::ValuesIn(c_allLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(LanguageName(info.param));
                         });

TEST(ShippedLocaleTables, FormatCheckCatchesWhatTheParserWouldDropOrCut)
{
    const std::string text = "# a note\n\nplay:Play\nwin:Time: {0}\nPlay Now:Go\ngo Go\nsp: lead\n:nokey\n";
    const std::vector<std::string> problems = FormatProblems(text);
    ASSERT_EQ(problems.size(), 5u) << Joined(problems);
    EXPECT_EQ(problems[0], "line 4: second colon: the text would be cut to \"Time\"");
    EXPECT_EQ(problems[1], "line 5: key \"Play Now\" is not lower-case letters, digits, '_', '.' and '#'");
    EXPECT_EQ(problems[2], "line 6: no colon and not a # note: the line is dropped");
    EXPECT_EQ(problems[3], "line 7: text of \"sp\" starts or ends with a space (texts are not trimmed)");
    EXPECT_EQ(problems[4], "line 8: key \"\" is not lower-case letters, digits, '_', '.' and '#'");
    EXPECT_EQ(FormatProblems("bad:\xC3(\n"), std::vector<std::string>{"line 1: not valid UTF-8"});
    EXPECT_EQ(Joined(Placeholders("{1} of {0}, {x} {")), "{0}, {1}");
}

} // namespace
} // namespace Game::Services
