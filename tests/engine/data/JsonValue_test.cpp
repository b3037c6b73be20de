/*
 * Feeds JSON text to JsonDocument::Parse and checks both outcomes: a message giving the place of
 * the fault, or a tree of JsonValue nodes reached through Root(). Refused texts go through
 * ErrorOf, which reduces a parse to its message, while accepted ones are read back by kind, value,
 * source text and member order. The last test moves a parsed document and reads it again through
 * its new owner.
 */
#include "engine/data/JsonValue.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine::Data;

namespace {

// An accepted text gives an empty string, which contains none of the expected messages, so a case
// that wrongly parses fails too.
std::string ErrorOf(const std::string& text)
{
    std::string error;
    return JsonDocument::Parse(text, error) ? std::string() : error;
}

} // namespace

TEST(JsonValueTest, MalformedTextIsReportedWithLineAndColumn)
{
    struct Case {
        std::string text;
        const char* error;
    };
    // Lines and columns start at 1, and columns count characters, not bytes: in the Cyrillic row
    // the quoted word fills columns 1 to 9, so x is at 11, though it is the 18th byte. In [01] the
    // 0 is already a whole number, so the fault is the 1 at column 3.
    const Case cases[] = {
        {"", "line 1, column 1: unexpected end of file"},
        {"{", "line 1, column 2: unexpected end of file"},
        {"{\"a\" 1}", "line 1, column 6: expected ':' after the member name"},
        {"{\"a\": 1,}", "line 1, column 9: expected a member name in quotes"},
        {"[1 2]", "line 1, column 4: expected ',' or ']'"},
        {"{\"a\": 1\n \"b\": 2}", "line 2, column 2: expected ',' or '}'"},
        {"[01]", "line 1, column 3: expected ',' or ']'"},
        {"[1.]", "line 1, column 4: expected a digit after '.'"},
        {"[1e]", "line 1, column 4: expected a digit in the exponent"},
        {"[-]", "line 1, column 3: expected a digit"},
        {"[tru]", "line 1, column 2: unexpected character"},
        {"[\"ab", "line 1, column 5: unterminated string"},
        {"[\"a\tb\"]", "line 1, column 4: control character in a string"},
        {"[\"\\x\"]", "line 1, column 4: unknown escape"},
        {"[\"\\u12\"]", "line 1, column 5: expected four hex digits after \\u"},
        {"[\"\\ud800\"]", "unpaired surrogate"},
        {"{\"a\": 1, \"a\": 2}", "line 1, column 10: member name used twice in one object"},
        {"[1] [2]", "line 1, column 5: unexpected text after the document"},
        {"[1e999]", "number out of range"},
        {"\"Пингвин\" x", "line 1, column 11: unexpected text after the document"},
        {std::string(300, '[') + std::string(300, ']'), "nested too deeply"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        // A substring match lets rows such as "number out of range" leave out the position.
        EXPECT_NE(error.find(c.error), std::string::npos) << "text: " << c.text << "\nerror: " << error;
    }
}

TEST(JsonValueTest, ValuesKeepKindsTextAndOrder)
{
    std::string error;
    const auto document = JsonDocument::Parse(
        R"({"i": -12, "big": 18446744073709551615, "huge": 1e300, "f": 2.50, "s": "a\"\u00e9\ud83d\ude00",
            "plain": "Пингвин", "t": true, "n": null, "list": [1, [2], {}], "z": 0})",
        error);
    ASSERT_TRUE(document) << error;
    const JsonValue& root = document->Root();
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), 10u);
    // Sorted keys would put "big" first, so finding "i" here shows that document order is kept.
    EXPECT_EQ(root.items()[0].key, "i");
    EXPECT_EQ(root.items()[9].key, "z");

    EXPECT_TRUE(root.find("i")->is_number_integer());
    EXPECT_EQ(root.find("i")->get<std::int64_t>(), -12);
    // This is 2^64 - 1, too large for int64_t, so it must keep an unsigned kind.
    EXPECT_TRUE(root.find("big")->is_number_unsigned());
    EXPECT_EQ(root.find("big")->get<std::uint64_t>(), 18446744073709551615ull);
    EXPECT_TRUE(root.find("huge")->is_number_float());
    EXPECT_EQ(root.find("f")->get<float>(), 2.5f);
    EXPECT_EQ(root.find("f")->Text(), "2.50") << "messages quote numbers as written";
    EXPECT_EQ(root.find("s")->get<std::string>(), "a\"\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(root.find("plain")->get<std::string_view>(), "Пингвин");
    EXPECT_TRUE(root.find("t")->get<bool>());
    EXPECT_TRUE(root.find("n")->is_null());
    const JsonValue& list = *root.find("list");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1][0].get<int>(), 2);
    EXPECT_TRUE(list[2].is_object());
    EXPECT_TRUE(list[2].empty());
    EXPECT_EQ(root.find("missing"), nullptr);
    // A stored 0 must win over the fallback 7; only an absent member yields the fallback.
    EXPECT_EQ(root.value("z", 7), 0);
    EXPECT_EQ(root.value("missing", "fallback"), "fallback");
}

TEST(JsonValueTest, DocumentSurvivesBeingMoved)
{
    std::string error;
    auto document = JsonDocument::Parse(R"({"name": "a long enough string to live on the heap"})", error);
    ASSERT_TRUE(document);
    JsonDocument moved = std::move(*document);
    EXPECT_EQ(moved.Root().find("name")->get<std::string>(), "a long enough string to live on the heap");
}
