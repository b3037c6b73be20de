// Our JSON reader against nlohmann's, the reference it replaced: on a few
// thousand generated documents and mutations of them both must accept and
// reject the same texts and, where both accept, read the same values. The
// differences are the written rules of ours, checked by name: a member
// written twice is refused (nlohmann keeps one), and a NUL byte is a fault
// where nlohmann takes it as the end of the text.
#include "engine/data/JsonPull.h"
#include "engine/data/JsonValue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace Engine::Data {
namespace {

using Reference = nlohmann::ordered_json;

// std::mt19937 is the same sequence everywhere; the mappings are ours.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _engine(seed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(_engine() % n); }
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }

private:
    std::mt19937 _engine;
};

std::string Number(Dice& dice)
{
    static const char* const c_samples[] = {"0",
                                            "-0",
                                            "1",
                                            "-17",
                                            "3.25",
                                            "1e3",
                                            "-2.5E-3",
                                            "0.1",
                                            "1e308",
                                            "1e-320",
                                            "123456789012345678901234567890",
                                            "9223372036854775807",
                                            "-9223372036854775808",
                                            "18446744073709551615",
                                            "18446744073709551616",
                                            "1.7976931348623157e308",
                                            "4.9e-324",
                                            "1e400",
                                            "-1e400",
                                            "1E+2"};
    if (dice.OneIn(3)) {
        return c_samples[dice.Below(std::size(c_samples))];
    }
    std::string text = dice.OneIn(3) ? "-" : "";
    text += std::to_string(dice.Below(100000));
    if (dice.OneIn(2)) {
        text += "." + std::to_string(dice.Below(1000));
    }
    if (dice.OneIn(4)) {
        text += (dice.OneIn(2) ? "e" : "E") + std::string(dice.OneIn(2) ? "-" : "+") + std::to_string(dice.Below(40));
    }
    return text;
}

std::string String(Dice& dice)
{
    static const char* const c_pieces[] = {
        "a",    "Пингвин",          "\\n", "\\\"", "\\\\", "\\/", "\\u00e9", "\\u0000", "\\ud83d\\ude00",
        "日本", "\xF0\x9F\x8F\x82", " ",   "\\t",  "x y"};
    std::string text = "\"";
    for (std::uint32_t i = dice.Below(5); i > 0; --i) {
        text += c_pieces[dice.Below(std::size(c_pieces))];
    }
    return text + "\"";
}

std::string Value(Dice& dice, int depth)
{
    const std::uint32_t kind = dice.Below(depth > 5 ? 5 : 8);
    switch (kind) {
    case 0:
        return "null";
    case 1:
        return dice.OneIn(2) ? "true" : "false";
    case 2:
    case 3:
        return Number(dice);
    case 4:
        return String(dice);
    case 5:
    case 6: {
        std::string text = "[";
        for (std::uint32_t i = dice.Below(5); i > 0; --i) {
            text += Value(dice, depth + 1) + (i > 1 ? ", " : "");
        }
        return text + "]";
    }
    default: {
        std::string text = "{";
        const std::uint32_t count = dice.Below(5);
        for (std::uint32_t i = 0; i < count; ++i) {
            // Now and then a name written twice, as a hand edit does.
            const std::uint32_t key = dice.OneIn(25) ? 0 : i;
            text += "\"k" + std::to_string(key) + "\": " + Value(dice, depth + 1) + (i + 1 < count ? ",\n" : "");
        }
        return text + "}";
    }
    }
}

// Byte-level damage of the kinds editors and disks do.
std::string Mutate(std::string text, Dice& dice)
{
    static const char c_bytes[] = {'{', '}',  '[',  ']',    ',',    ':',    '"',    '\\',   '0',    '-', 'e', '.',
                                   ' ', '\n', '\0', '\x01', '\x7F', '\x80', '\xC3', '\xED', '\xFF', 'u', 'n', 't'};
    for (std::uint32_t edits = 1 + dice.Below(3); edits > 0 && !text.empty(); --edits) {
        const std::size_t at = dice.Below(static_cast<std::uint32_t>(text.size()));
        switch (dice.Below(5)) {
        case 0:
            text[at] = c_bytes[dice.Below(sizeof c_bytes)];
            break;
        case 1:
            text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c_bytes[dice.Below(sizeof c_bytes)]);
            break;
        case 2:
            text.erase(at, 1);
            break;
        case 3:
            text.resize(at);
            break;
        default:
            text.insert(at, text.substr(at, dice.Below(8)));
            break; // a repeated run: duplicate members
        }
    }
    return text;
}

// Both trees hold the same values: kinds, strings, member order, numbers.
void ExpectSame(const JsonValue& ours, const Reference& theirs, const std::string& path)
{
    switch (ours.type()) {
    case JsonValue::Type::Null:
        EXPECT_TRUE(theirs.is_null()) << path;
        break;
    case JsonValue::Type::Boolean:
        ASSERT_TRUE(theirs.is_boolean()) << path;
        EXPECT_EQ(ours.get<bool>(), theirs.get<bool>()) << path;
        break;
    case JsonValue::Type::Integer:
        ASSERT_TRUE(theirs.is_number_integer()) << path;
        EXPECT_EQ(ours.get<std::int64_t>(), theirs.get<std::int64_t>()) << path;
        break;
    case JsonValue::Type::Unsigned:
        ASSERT_TRUE(theirs.is_number_unsigned()) << path;
        EXPECT_EQ(ours.get<std::uint64_t>(), theirs.get<std::uint64_t>()) << path;
        break;
    case JsonValue::Type::Float:
        ASSERT_TRUE(theirs.is_number()) << path;
        EXPECT_EQ(ours.get<double>(), theirs.get<double>()) << path << " " << ours.Text();
        break;
    case JsonValue::Type::String:
        ASSERT_TRUE(theirs.is_string()) << path;
        EXPECT_EQ(std::string(ours.Text()), theirs.get<std::string>()) << path;
        break;
    case JsonValue::Type::Array:
        ASSERT_TRUE(theirs.is_array()) << path;
        ASSERT_EQ(ours.size(), theirs.size()) << path;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            ExpectSame(ours[i], theirs[i], path + "[" + std::to_string(i) + "]");
        }
        break;
    case JsonValue::Type::Object: {
        ASSERT_TRUE(theirs.is_object()) << path;
        ASSERT_EQ(ours.size(), theirs.size()) << path;
        auto it = theirs.begin();
        for (const JsonMember& member : ours.items()) {
            EXPECT_EQ(std::string(member.key), it.key()) << path;
            ExpectSame(member.value, it.value(), path + "." + std::string(member.key));
            ++it;
        }
        break;
    }
    }
}

bool ReferenceAccepts(const std::string& text, Reference& value)
{
    try {
        value = Reference::parse(text);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false; // parse errors and numbers no double holds alike
    }
}

TEST(JsonDifferentialTest, SameVerdictsAndValuesAsTheReference)
{
    Dice dice(20261230);
    int documents = 0;
    int accepted = 0;
    int duplicates = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string original = Value(dice, 0);
        for (const std::string& text : {original, Mutate(original, dice), Mutate(original, dice)}) {
            ++documents;
            std::string error;
            const std::optional<JsonDocument> ours = JsonDocument::Parse(text, error);
            Reference theirs;
            const bool theyAccept = ReferenceAccepts(text, theirs);
            if (!ours && theyAccept && error.find("member name used twice") != std::string::npos) {
                ++duplicates; // our rule, on purpose
                continue;
            }
            if (!ours && theyAccept && text.find('\0') != std::string::npos) {
                continue; // nlohmann stops at a NUL byte; we name it
            }
            ASSERT_EQ(ours.has_value(), theyAccept) << "text: " << text << "\nours: " << error;
            if (ours) {
                ++accepted;
                ExpectSame(ours->Root(), theirs, "");
            }
            // The pull reader skips exactly what the tree accepts.
            bool pullAccepts = true;
            try {
                JsonPull pull(text);
                pull.Skip();
                pullAccepts = pull.AtEnd();
            } catch (const JsonPullError&) {
                pullAccepts = false;
            }
            // It reads an overflowing number (as the profile always did) and
            // repeated members (the later wins), as written in JsonPull.h.
            // UTF-8 it leaves to the byte-order-mark decoding before it, and
            // a lone surrogate escape it reads as U+FFFD.
            if (!ours && pullAccepts) {
                EXPECT_TRUE(error.find("number out of range") != std::string::npos ||
                            error.find("used twice") != std::string::npos ||
                            error.find("invalid UTF-8") != std::string::npos ||
                            error.find("unpaired surrogate") != std::string::npos)
                    << text << "\nours: " << error;
            } else {
                EXPECT_EQ(pullAccepts, ours.has_value()) << text << "\nours: " << error;
            }
        }
    }
    EXPECT_EQ(documents, 4500);
    // The generator must reach both sides, or the test proves nothing.
    EXPECT_GT(accepted, 1500);
    EXPECT_LT(accepted, documents - 500);
    EXPECT_GT(duplicates, 0);
}

} // namespace
} // namespace Engine::Data
