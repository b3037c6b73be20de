// The data-file reading helper: every rejection names the file, the path
// and what was expected.
#include "game/model/JsonRead.h"

#include <gtest/gtest.h>

namespace Game::Model {
namespace {

// Read performs the access that must fail, and Message is the complete error text, not a part of
// it.
struct ReadCase {
    const char* Text;
    std::function<void(const JsonNode&)> Read;
    const char* Message;
};

class JsonReadErrors : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadErrors, NameFilePathAndExpectation)
{
    // Parsing stays outside the try block: the table's texts are well-formed, so the expected
    // error has to come from the access itself.
    const JsonDocument document = ParseJsonText(GetParam().Text, "data/x.json");
    try {
        GetParam().Read(JsonNode::Root(document));
        FAIL() << GetParam().Text;
    } catch (const JsonFileError& error) {
        EXPECT_STREQ(error.what(), GetParam().Message);
    }
}

// 1099511627776 is 2^40, an integer that does not fit, so its message differs from the one for
// 1.5. A missing member is named by the path it would have had, as in a[0].d. An error at the root
// has an empty path, and the message then goes straight from file to expectation.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonReadErrors,
    testing::Values(ReadCase{R"({"a":{"b":1.5}})", [](const JsonNode& n) { n.Require("a").Require("b").AsInt(); },
                             "data/x.json: a.b: expected an integer"},
                    ReadCase{R"({"a":1099511627776})", [](const JsonNode& n) { n.Require("a").AsInt(); },
                             "data/x.json: a: expected an integer of 32 bits"},
                    ReadCase{R"({"a":[1,2,"3"]})", [](const JsonNode& n) { n.Require("a").AsArray()[2].AsFloat(); },
                             "data/x.json: a[2]: expected a number"},
                    ReadCase{R"({"a":[{"c":true}]})",
                             [](const JsonNode& n) { n.Require("a").AsArray()[0].Require("d"); },
                             "data/x.json: a[0].d: missing member"},
                    ReadCase{R"([1])", [](const JsonNode& n) { n.Require("a"); }, "data/x.json: expected an object"},
                    ReadCase{R"({"a":1})", [](const JsonNode& n) { n.Require("a").AsString(); },
                             "data/x.json: a: expected a string"},
                    ReadCase{R"({"a":0})", [](const JsonNode& n) { n.Require("a").AsBool(); },
                             "data/x.json: a: expected true or false"},
                    ReadCase{R"({"a":7})", [](const JsonNode& n) { n.Require("a").AsIntIn(1, 5); },
                             "data/x.json: a: expected an integer from 1 to 5"}));

TEST(JsonRead, NumberOverflowNamesTheField)
{
    try {
        // -1e400 is beyond the range of a double and is refused while parsing, before a node is
        // read. Column 15, counted from 1, is the position of the minus sign.
        ParseJsonText(R"({"a":{"b":[2, -1e400]}})", "data/x.json");
        FAIL();
    } catch (const JsonFileError& error) {
        EXPECT_STREQ(error.what(), "data/x.json: a.b[1]: number out of range (line 1, column 15)");
    }
}

TEST(JsonRead, ByteOrderMarkOrderAndMalformedText)
{
    // The byte order mark is skipped, and z stands before a so that sorting the members would be
    // noticed.
    const JsonDocument document = ParseJsonText("\xEF\xBB\xBF{\"z\":1,\"a\":2}", "f.json");
    const auto members = JsonNode::Root(document).AsObject();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, "z"); // written order kept
    EXPECT_EQ(members[1].second.Path(), "a");
    try {
        ParseJsonText("{\"a\":", "f.json");
        FAIL();
    } catch (const JsonFileError& error) {
        EXPECT_EQ(error.File(), "f.json");
        // A syntax error belongs to no field, so the path is empty.
        EXPECT_EQ(error.Path(), "");
        // rfind with position 0 tests for a prefix, which leaves the exact column open.
        EXPECT_EQ(std::string(error.what()).rfind("f.json: malformed JSON at line 1, column ", 0), 0u) << error.what();
    }
}

} // namespace
} // namespace Game::Model
