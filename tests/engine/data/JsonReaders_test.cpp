// The two readers on the one lexer: the tree for data files and the pull
// reader for the profile agree on tokens and differ only where written down
// (lone surrogates, repeated members); every error names file and field.
#include "engine/data/JsonPull.h"
#include "engine/data/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Data {
namespace {

std::string TreeError(const std::string& text)
{
    try {
        ParseJsonFile(text, "f.json");
    } catch (const DataError& error) {
        return error.what();
    }
    return "(accepted)";
}

std::string PullError(const std::string& text, JsonPullError::Kinds* kind = nullptr)
{
    try {
        JsonPull json(text);
        json.Skip();
        if (!json.AtEnd()) {
            json.FailSyntax("unexpected text after the document");
        }
    } catch (const JsonPullError& error) {
        if (kind != nullptr) {
            *kind = error.Kind();
        }
        return error.what();
    }
    return "(accepted)";
}

TEST(JsonReadersTest, TokenFaultsReadTheSameInBothReaders)
{
    const char* const cases[] = {
        "[\"a\tb\"]", "[\"\\x\"]", "[\"\\u12\"]", "[1.]", "[1e]", "[-]", "[01]", "[\"ab", "{\"a\" 1}", "[1 2]",
    };
    for (const char* text : cases) {
        const std::string tree = TreeError(text);
        const std::string pull = PullError(text);
        ASSERT_EQ(tree.rfind("f.json: malformed JSON at ", 0), 0u) << tree;
        EXPECT_EQ(tree.substr(std::string("f.json: ").size()), pull) << text;
    }
}

TEST(JsonReadersTest, LoneSurrogatesAreRefusedInDataFilesAndReplacedInTheProfile)
{
    EXPECT_NE(TreeError(R"(["\ud800x"])").find("unpaired surrogate"), std::string::npos);
    JsonPull json(R"(["\ud800x", "\udc00", "\ud83d\ude00"])");
    json.BeginArray();
    std::string text;
    ASSERT_TRUE(json.NextItem());
    json.ReadString(text);
    EXPECT_EQ(text, "\uFFFDx");
    ASSERT_TRUE(json.NextItem());
    json.ReadString(text);
    EXPECT_EQ(text, "\uFFFD");
    ASSERT_TRUE(json.NextItem());
    json.ReadString(text);
    EXPECT_EQ(text, "\U0001F600");
}

// A damaged file is often full of zero bytes; the reader says so and where,
// rather than "unexpected end at byte 0".
TEST(JsonReadersTest, NulBytesAreNamedWithTheirOffset)
{
    using namespace std::string_literals;
    JsonPullError::Kinds kind{};
    const std::string zeros = PullError("\0\0\0\0"s, &kind);
    EXPECT_EQ(kind, JsonPullError::Kinds::Malformed);
    EXPECT_NE(zeros.find("a NUL byte (byte offset 0"), std::string::npos) << zeros;
    const std::string inValue = PullError("{\"Xp\":\0}"s, &kind);
    EXPECT_NE(inValue.find("a NUL byte (byte offset 6"), std::string::npos) << inValue;
    const std::string inString = PullError("{\"Name\":\"a\0b\"}"s);
    EXPECT_NE(inString.find("a NUL byte in a string (byte offset 10"), std::string::npos) << inString;
    EXPECT_NE(TreeError("{\"a\": \0}"s).find("a NUL byte (byte offset 6"), std::string::npos);
}

// A number too large for a double is a value fault at its field, not a
// syntax error somewhere in the file.
TEST(JsonReadersTest, NumberOverflowNamesTheFileAndTheField)
{
    try {
        ParseJsonFile(R"({"objects": [{"speed": 1}, {"speed": 1e400}]})", "assets/scenes/X.json");
        FAIL();
    } catch (const DataError& error) {
        EXPECT_EQ(error.File(), "assets/scenes/X.json");
        EXPECT_EQ(error.Path(), "objects[1].speed");
        EXPECT_STREQ(error.what(), "assets/scenes/X.json: objects[1].speed: number out of range (line 1, column 38)");
    }
    try {
        ParseJsonFile("[-1e999]", "a.json");
        FAIL();
    } catch (const DataError& error) {
        EXPECT_EQ(error.Path(), "[0]");
    }
}

TEST(JsonReadersTest, DataFilesMustBeUtf8AndMayCarryAByteOrderMark)
{
    EXPECT_NE(TreeError("{\"name\": \"Caf\xE9\"}").find("invalid UTF-8 in a string"), std::string::npos);
    EXPECT_NE(TreeError("{\"Caf\xE9\": 1}").find("invalid UTF-8 in a string"), std::string::npos);
    EXPECT_EQ(TreeError("\xEF\xBB\xBF{\"name\": \"Caf\xC3\xA9\"}"), "(accepted)");
}

TEST(JsonReadersTest, FloatsReadAsTheNearestFloatToTheirText)
{
    // Through double, this text would round twice and land one float away.
    const JsonFile file = ParseJsonFile("[1.00000005960464477550, 0.1, 3.4028235e38, 1e39]", "f.json");
    const std::vector<JsonNode> items = JsonNode::Root(file).AsArray();
    EXPECT_EQ(items[0].AsFloat(), 1.00000011920928955078125f);
    EXPECT_EQ(items[1].AsFloat(), 0.1f);
    EXPECT_EQ(items[2].AsFloat(), 3.4028235e38f);
    try {
        items[3].AsFloat();
        FAIL();
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "f.json: [3]: expected a number within the float range");
    }
}

TEST(JsonReadersTest, TheProfileReaderAllowsRepeatedMembersDataFilesDoNot)
{
    EXPECT_NE(TreeError(R"({"a": 1, "a": 2})").find("member name used twice"), std::string::npos);
    JsonPull json(R"({"a": 1, "a": 2})");
    json.BeginObject();
    std::string_view name;
    int last = 0;
    while (json.NextMember(name)) {
        last = json.ReadInt();
    }
    EXPECT_EQ(last, 2);
}

} // namespace
} // namespace Engine::Data
