/*
 * Pins down how CSV text becomes records that map a header name to a typed value. ParseField
 * decides alone whether a field is an int, a double or a string; Read splits the lines, takes the
 * names from the first one and leaves out rows that carry no record.
 */
#include "game/services/CSVReader.h"

#include <gtest/gtest.h>

namespace Game::Services {
namespace {

TEST(CSVReader, QuotedCommaIntegerAndPointDecimal)
{
    const auto records = CSVReader::Read("id,name,value\n7,\"Hello, world\",1.5\n");
    ASSERT_EQ(records.size(), 1u);
    const CsvRecord& r = records[0];
    EXPECT_EQ(std::get<int>(r.at("id")), 7);
    EXPECT_EQ(std::get<std::string>(r.at("name")), "Hello, world");
    EXPECT_EQ(std::get<double>(r.at("value")), 1.5);
}

TEST(CSVReader, FieldValues)
{
    struct Case {
        const char* field;
        CsvValue expected;
    };
    // The type counts as well as the value, because variants holding different alternatives are
    // unequal: 2147483647 must stay an int, while 2147483648 no longer fits and must arrive as a
    // double.
    const Case cases[] = {
        {"42", 42},
        {"-3", -3},
        {"+8", 8},
        {" 12 ", 12},
        {"2147483647", 2147483647},
        {"2147483648", 2147483648.0}, // beyond 32 bits: a number
        {"0.25", 0.25},
        {"-1e3", -1000.0},
        {".5", 0.5},
        {"1,5", std::string("1,5")}, // no comma decimals, whatever the device culture
        {"NaN", std::string("NaN")},
        {"inf", std::string("inf")},
        {"\"\"quoted\"\"", std::string("quoted")},
        {"a\\b\\\\c", std::string("abc")},
        {"\"7\"", 7},
        {"text", std::string("text")},
        {"", std::string()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSVReader::ParseField(c.field), c.expected) << c.field;
    }
}

TEST(CSVReader, LinesAndSkips)
{
    struct Case {
        const char* name;
        const char* text;
        std::size_t records;
    };
    // Two-character line ends in either order count as one break, and a row whose first field is
    // empty is skipped even if later fields are filled: ",2" gives nothing, "1,2" one record.
    const Case cases[] = {
        {"header only", "a,b", 0},
        {"empty", "", 0},
        {"crlf", "a,b\r\n1,2\r\n3,4", 2},
        {"lfcr", "a,b\n\r1,2\n\r3,4", 2},
        {"lone cr", "a,b\r1,2\r3,4", 2},
        {"blank lines", "a,b\n\n1,2\n\n", 1},
        {"first field empty", "a,b\n,2\n1,2", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CSVReader::Read(c.text).size(), c.records) << c.name;
    }
}

TEST(CSVReader, ColumnsBeyondEitherSideAreDroppedAndLaterNamesWin)
{
    // In the first row the third value replaces the first under "a", and 4 has no header, so two
    // entries remain. The row "x" has no entry for "b" at all.
    const auto records = CSVReader::Read("a,b,a\n1,2,3,4\nx\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].size(), 2u);
    EXPECT_EQ(std::get<int>(records[0].at("a")), 3);
    EXPECT_EQ(std::get<int>(records[0].at("b")), 2);
    EXPECT_EQ(records[1].size(), 1u);
    EXPECT_EQ(std::get<std::string>(records[1].at("a")), "x");
}

} // namespace
} // namespace Game::Services
