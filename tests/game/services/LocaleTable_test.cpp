/*
 * Tests the parser for "key:text" tables and the lookup in them. A parameterized test parses a
 * small table per case and looks up one key; a separate test covers duplicate keys, which go to a
 * callback.
 */
#include "game/services/LocaleTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Services {
namespace {

struct LookupCase {
    const char* name;
    const char* table;
    const char* key;
    const char* expected; // nullptr: absent
};

class LocaleTableLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LocaleTableLookup, FindsTheExpectedText)
{
    const LookupCase& c = GetParam();
    const LocaleTable table = LocaleTable::Parse(c.table);
    const std::string* text = table.Find(c.key);
    if (c.expected == nullptr) {
        EXPECT_EQ(text, nullptr);
    } else {
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, c.expected);
    }
}

// "time:Time: 10" shows the cut: the key ends at the first colon and the text at the second,
// leaving "Time". The German literals are split in two because a hex escape takes in every hex
// digit that follows, so the letter "e" or "E" would otherwise become part of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleTableLookup,
    ::testing::Values(LookupCase{"KeyStoredLowerCase", "Play:Start", "play", "Start"},
                      LookupCase{"LookupIgnoresCase", "Play:Start", "PLAY", "Start"},
                      LookupCase{"TextStopsAtSecondColon", "time:Time: 10", "time", "Time"},
                      LookupCase{"LineWithoutColonIgnored", "just a note\nkey:value", "just a note", nullptr},
                      LookupCase{"EmptyTextAllowed", "blank:", "blank", ""},
                      LookupCase{"NothingTrimmed", " key : text ", " KEY ", " text "},
                      LookupCase{"CarriageReturnStaysInText", "a:one\r\nb:two", "a", "one\r"},
                      LookupCase{"LastLineWithoutNewline", "a:one\nb:two", "b", "two"},
                      LookupCase{"CyrillicKeysIgnoreCase", "\xD0\x98\xD0\x93\xD0\xA0\xD0\x90:x",
                                 "\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0", "x"},
                      LookupCase{"GermanKeysIgnoreCase",
                                 "gr\xC3\xBC\xC3\x9F"
                                 "e:x",
                                 "GR\xC3\x9C\xC3\x9F"
                                 "E",
                                 "x"},
                      LookupCase{"GreekKeysIgnoreCase", "\xCE\xA3\xCE\x9A\xCE\x99:x", "\xCF\x83\xCE\xBA\xCE\xB9", "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocaleTable, DuplicateKeyInOtherCaseIsReportedAndTheFirstTextKept)
{
    std::vector<std::string> reported;
    const LocaleTable table = LocaleTable::Parse("Play:First\nPLAY:Second\nother:x",
                                                 [&](std::string_view key) { reported.emplace_back(key); });
    // The callback receives the rejected key as spelled in the table, not its lower-case form.
    // "PLAY" folds to the existing "play", so three lines leave two entries.
    EXPECT_EQ(reported, std::vector<std::string>{"PLAY"});
    EXPECT_EQ(*table.Find("play"), "First");
    EXPECT_EQ(table.Size(), 2u);
}

} // namespace
} // namespace Game::Services
