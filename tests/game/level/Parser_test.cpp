/*
 * Pins down how condition text is cut into pieces and turned into values. The tests go from the
 * small steps to the combined one: splitting at a separator outside brackets, separating a name
 * from its parameters, finding an operator, reading a function name and a number, and last
 * ExtractFnValue, which shows the results and errors of the three steps before it. Error texts are
 * compared whole, including their blanks, because the exact message is part of the expected
 * behaviour.
 */
#include "game/level/ConditionError.h"
#include "game/level/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Level::ConditionError;
using Game::Level::FnType;
using Game::Level::OperType;
using Game::Level::Parser;

namespace {

// SplitBy returns views into the text it was given, so that text must outlive this copy. Strings
// are made so that the pieces can be compared with the table.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) { return {views.begin(), views.end()}; }

// Runs f and returns the message it raised, or "(no error)".
template <typename F>
std::string ErrorOf(F&& f)
{
    // Just ConditionError is turned into text. Another exception type passes through and fails the
    // test, and the fixed text at the end shows that nothing was raised.
    try {
        f();
    } catch (const ConditionError& e) {
        return e.what();
    }
    return "(no error)";
}

struct SplitCase {
    std::string text;
    std::string separator;
    std::vector<std::string> pieces;
};

class SplitByTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitByTest, CutsOnlyOutsideBrackets)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(Strings(Parser::SplitBy(c.text, c.separator)), c.pieces);
}

// A separator cuts when the opening and closing brackets before it are equal in number, so "f(a,b"
// stays whole. Pieces are trimmed, and empty text still gives one empty piece. The separator is
// matched by exact case and needs no blanks around it: "xANDy" is cut, "x and y" is not.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitByTest,
    testing::Values(SplitCase{"a,,b", ",", {"a", "", "b"}}, SplitCase{"a,", ",", {"a", ""}},
                    SplitCase{"abc", ",", {"abc"}}, SplitCase{"", ",", {""}}, SplitCase{" a , b ", ",", {"a", "b"}},
                    SplitCase{"f(a,b),g", ",", {"f(a,b)", "g"}}, SplitCase{"f(g(a,b),c),d", ",", {"f(g(a,b),c)", "d"}},
                    // Counts, not depth: ")(" before the comma balances.
                    SplitCase{"a)(,b", ",", {"a)(", "b"}}, SplitCase{"f(a,b", ",", {"f(a,b"}},
                    SplitCase{"x AND y", "AND", {"x", "y"}}, SplitCase{"xANDy", "AND", {"x", "y"}},
                    SplitCase{"x and y", "AND", {"x and y"}},
                    SplitCase{"tricks(result=Success) --> count >= 1 AND score --> sum > 5",
                              "AND",
                              {"tricks(result=Success) --> count >= 1", "score --> sum > 5"}},
                    SplitCase{"$sequence(2, tricks(elements(type=Air, trick=Spin))) --> count >= 2",
                              "-->",
                              {"$sequence(2, tricks(elements(type=Air, trick=Spin)))", "count >= 2"}}));

TEST(SplitToTupleTest, OnePieceGivesEmptyRight)
{
    // A missing separator is no error here. The right side is simply empty, and the caller has to
    // decide whether that is acceptable.
    const auto [left, right] = Parser::SplitToTuple(" score ", "-->");
    EXPECT_EQ(left, "score");
    EXPECT_EQ(right, "");
}

TEST(SplitToTupleTest, TwoPiecesAreTrimmed)
{
    const auto [left, right] = Parser::SplitToTuple("tricks -->  count >= 1 ", "-->");
    EXPECT_EQ(left, "tricks");
    EXPECT_EQ(right, "count >= 1");
}

TEST(SplitToTupleTest, MoreSeparatorsRaiseWithTextCountAndSeparator)
{
    const std::string text = "tricks --> count >= 1 --> count >= 2";
    // The number in the message counts separators, not pieces: two arrows make three pieces and
    // are reported as 2.
    EXPECT_EQ(ErrorOf([&] { Parser::SplitToTuple(text, "-->"); }),
              "tricks --> count >= 1 --> count >= 2 contain 2 --> instead 1");
}

struct ParamCase {
    std::string text;
    std::string name;
    std::string params;
};

class ExtractParamTest : public testing::TestWithParam<ParamCase> {};

TEST_P(ExtractParamTest, SplitsNameAndParameters)
{
    const auto [name, params] = Parser::ExtractParam(GetParam().text);
    EXPECT_EQ(name, GetParam().name);
    EXPECT_EQ(params, GetParam().params);
}

// The parameters run to the bracket that closes the whole list, not to the first ")", so
// "elements(type=Air), score>1" survives intact. Text after that bracket is dropped, as with
// "tail". Without brackets the entire text is the name, and "f()" cannot be told from "f".
INSTANTIATE_TEST_SUITE_P(Table, ExtractParamTest,
                         testing::Values(ParamCase{"  tricks  ", "tricks", ""},
                                         ParamCase{"tricks( result=Success )", "tricks", "result=Success"},
                                         ParamCase{" grabs ( Indy ) tail", "grabs", "Indy"},
                                         ParamCase{"tricks(elements(type=Air), score>1)", "tricks",
                                                   "elements(type=Air), score>1"},
                                         ParamCase{"f()", "f", ""}, ParamCase{"score >= 100", "score >= 100", ""}));

TEST(ExtractParamTest, MissingClosingBracketRaises)
{
    // The message quotes the trimmed text.
    EXPECT_EQ(ErrorOf([] { Parser::ExtractParam(" grabs(Indy "); }), "Not found closed bracket at 'grabs(Indy'");
    // A ")" only before the "(" closes nothing either.
    EXPECT_EQ(ErrorOf([] { Parser::ExtractParam("a)b(c"); }), "Not found closed bracket at 'a)b(c'");
}

struct ValuesCase {
    std::string text;
    std::string left;
    OperType oper;
    std::string right;
};

class ExtractConditionValuesTest : public testing::TestWithParam<ValuesCase> {};

TEST_P(ExtractConditionValuesTest, FindsOperatorAndSides)
{
    const auto [left, oper, right] = Parser::ExtractConditionValues(GetParam().text);
    EXPECT_EQ(left, GetParam().left);
    EXPECT_EQ(oper, GetParam().oper);
    EXPECT_EQ(right, GetParam().right);
}

// The blank kept on the left side has consequences: a caller that compares the name exactly sees
// "trick " and not "trick". In "a==3" the first "=" is the operator and the second stays on the
// right, where a later number conversion rejects it.
INSTANTIATE_TEST_SUITE_P(Table, ExtractConditionValuesTest,
                         testing::Values(
                             // One-character operators keep the blanks of the left side ...
                             ValuesCase{"trick = Spin", "trick ", OperType::Equal, "Spin"},
                             ValuesCase{" turns > 1 ", "turns ", OperType::More, "1"},
                             ValuesCase{"score < 10", "score ", OperType::Less, "10"},
                             // ... two-character ones do not.
                             ValuesCase{"turns >= 2", "turns", OperType::EqualOrMore, "2"},
                             ValuesCase{"count <= 3", "count", OperType::EqualOrLess, "3"},
                             ValuesCase{"a==3", "a", OperType::Equal, "=3"},
                             // With "<" present a ">" belongs to a side.
                             ValuesCase{"a>b<c", "a>b", OperType::Less, "c"},
                             ValuesCase{"a><=c", "a>", OperType::EqualOrLess, "c"},
                             ValuesCase{"a>>b", "a", OperType::More, ">b"}));

TEST(ExtractConditionValuesTest, MalformedOperatorsRaise)
{
    EXPECT_EQ(ErrorOf([] { Parser::ExtractConditionValues(" count 3 "); }), "Not found operator at 'count 3'");
    EXPECT_EQ(ErrorOf([] { Parser::ExtractConditionValues("count => 3"); }),
              "Support only >= operator at 'count => 3'");
    EXPECT_EQ(ErrorOf([] { Parser::ExtractConditionValues("count =< 3"); }),
              "Support only <= operator at 'count =< 3'");
    // The "=" at index 1 stands before the "<" at index 3, so this is refused with the same
    // message as "=<", although a proper "<=" follows.
    EXPECT_EQ(ErrorOf([] { Parser::ExtractConditionValues("a=b<=c"); }), "Support only <= operator at 'a=b<=c'");
}

TEST(ToFnTest, AcceptsAnyLetterCaseAndBlanks)
{
    EXPECT_EQ(Parser::ToFn(" Count "), FnType::Count);
    EXPECT_EQ(Parser::ToFn("SUM"), FnType::Sum);
    // Blanks are ignored for matching but kept in the message, unlike the operator errors, which
    // quote trimmed text.
    EXPECT_EQ(ErrorOf([] { Parser::ToFn("avg "); }), "Unknown function 'avg '");
}

struct IntCase {
    std::string text;
    int value;
};

class ToIntTest : public testing::TestWithParam<IntCase> {};

TEST_P(ToIntTest, Parses) { EXPECT_EQ(Parser::ToInt(GetParam().text), GetParam().value); }

// Both ends of the int range must be accepted. The lowest value is written as a subtraction
// because 2147483648 itself does not fit in an int.
INSTANTIATE_TEST_SUITE_P(Table, ToIntTest,
                         testing::Values(IntCase{"7", 7}, IntCase{"+7", 7}, IntCase{" 7 ", 7}, IntCase{"-12", -12},
                                         IntCase{"0", 0}, IntCase{"2147483647", 2147483647},
                                         IntCase{"-2147483648", -2147483647 - 1}));

TEST(ToIntTest, NonNumbersRaiseWithTheTextUnchanged)
{
    // Messages quote the input with its blanks. One sign is allowed and needs a digit after it, so
    // "+" and "+-7" are refused. 2147483648 is one more than the largest int and must raise, not
    // wrap round.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Can't convert to int ''"},       {"7.5", "Can't convert to int '7.5'"},
        {" x ", "Can't convert to int ' x '"}, {"  ", "Can't convert to int '  '"},
        {"+", "Can't convert to int '+'"},     {"+-7", "Can't convert to int '+-7'"},
        {"7 7", "Can't convert to int '7 7'"}, {"2147483648", "Can't convert to int '2147483648'"},
        {"=3", "Can't convert to int '=3'"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ErrorOf([&] { Parser::ToInt(text); }), message) << text;
}

TEST(ExtractFnValueTest, ParsesAggregates)
{
    // The text goes through the operator search first, then the left side becomes the function and
    // the right side the number, so blanks and letter case are treated as in the single steps.
    EXPECT_EQ(Parser::ExtractFnValue("Count >= 2"), std::make_tuple(FnType::Count, OperType::EqualOrMore, 2));
    EXPECT_EQ(Parser::ExtractFnValue("  SUM < 10  "), std::make_tuple(FnType::Sum, OperType::Less, 10));
}

TEST(ExtractFnValueTest, RaisesInOperatorFunctionNumberOrder)
{
    // With several mistakes in one text, the order decides which is reported. "avg 1" lacks an
    // operator, so its unknown function is not mentioned; "avg > x" has one, so the function is
    // reported before the bad number.
    EXPECT_EQ(ErrorOf([] { Parser::ExtractFnValue("avg 1"); }), "Not found operator at 'avg 1'");
    EXPECT_EQ(ErrorOf([] { Parser::ExtractFnValue("avg > x"); }), "Unknown function 'avg '");
    EXPECT_EQ(ErrorOf([] { Parser::ExtractFnValue("a==3"); }), "Unknown function 'a'");
    // The number "=3" is bad too, but the function is looked at first. The next case has a valid
    // function and therefore gets as far as the number.
    EXPECT_EQ(ErrorOf([] { Parser::ExtractFnValue("count==3"); }), "Can't convert to int '=3'");
    EXPECT_EQ(ErrorOf([] { Parser::ExtractFnValue("count >="); }), "Can't convert to int ''");
}

} // namespace
