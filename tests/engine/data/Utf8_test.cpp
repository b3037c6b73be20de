// The one UTF-8 codec: labels, data files and the profile read broken text
// the same way (each maximal ill-formed part is one U+FFFD).
#include "engine/data/TextEncoding.h"
#include "engine/data/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Data {
namespace {

// One input with its two expected readings: codes is the decoded form, and repaired is the same
// text as valid UTF-8.
struct Case {
    const char* name;
    std::string bytes;
    std::u32string codes;
    std::string repaired;
};

const std::vector<Case>& Cases()
{
    // How many U+FFFD a row expects depends on how far its bytes could still begin a valid
    // sequence. E2 80 is a good start cut short, so it gives one. After E0 the next byte must be
    // A0 to BF, so E0 80 AF breaks at once and gives three; ED A0 and F4 90 fail in the same way.
    // The "a\xFF" "b" literal is split because b is a hex digit and would join the escape.
    static const std::vector<Case> cases{
        {"ascii", "abc", U"abc", "abc"},
        {"two three four bytes", "\xD0\x9F\xE2\x80\xA6\xF0\x9F\x8F\x82", U"П…\U0001F3C2", "П…\U0001F3C2"},
        {"never a lead",
         "a\xFF"
         "b",
         U"a\uFFFDb", "a\uFFFDb"},
        {"cut short at the end", "a\xD0", U"a\uFFFD", "a\uFFFD"},
        {"cut short before ASCII", "\xE2\x80x", U"\uFFFDx", "\uFFFDx"},
        {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD", "\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"largest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {"Latin-1 inside UTF-8", "Пти\xE9ца", U"Пти\uFFFDца", "Пти\uFFFDца"},
        {"long ASCII run then a bad byte", std::string(37, 'x') + "\x80", std::u32string(37, U'x') + U"\uFFFD",
         std::string(37, 'x') + "\uFFFD"},
    };
    return cases;
}

TEST(Utf8Test, DecodeValidateAndRepairAgree)
{
    for (const Case& c : Cases()) {
        std::vector<char32_t> codes;
        DecodeUtf8(c.bytes, codes);
        EXPECT_EQ(std::u32string(codes.begin(), codes.end()), c.codes) << c.name;
        std::string storage;
        EXPECT_EQ(std::string(ToValidUtf8(c.bytes, storage)), c.repaired) << c.name;
        // Text is valid exactly when repair leaves it unchanged, so this ties the validator to the
        // repairer without a separate flag in the table.
        EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.repaired) << c.name;
        EXPECT_TRUE(IsValidUtf8(c.repaired)) << c.name;
    }
}

TEST(Utf8Test, EncodeRoundTripsAndRefusesWhatHasNoUtf8Form)
{
    // These sit at the edges of the encoded lengths: U+0800 is the first code of three bytes,
    // U+FFFF the last, and U+10000 the first of four.
    for (char32_t code : {U'\0', U'A', U'\u00E9', U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
        std::string text;
        AppendUtf8(text, code);
        std::vector<char32_t> back;
        DecodeUtf8(text, back);
        ASSERT_EQ(back.size(), 1u) << static_cast<unsigned>(code);
        EXPECT_EQ(back[0], code);
    }
    // Both ends of the surrogate range and the first value past U+10FFFF.
    for (char32_t code : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000)}) {
        std::string text;
        AppendUtf8(text, code);
        EXPECT_EQ(text, "\uFFFD") << static_cast<unsigned>(code);
    }
}

TEST(TextEncodingTest, ByteOrderMarksSelectTheEncoding)
{
    using namespace std::string_view_literals;
    // An empty text means the input must be refused, which differs from decoding to an empty
    // string.
    struct Mark {
        const char* name;
        std::string_view bytes;
        std::optional<std::string> text;
    };
    // The sv suffix keeps the embedded zero bytes, which a plain C string would end at. The UTF-32
    // LE mark begins with the UTF-16 LE mark FF FE, so the longer one has to be recognised first.
    // In the pair row, D83D and DE02 combine to U+1F602. Broken UTF-16 is refused, while a bad
    // UTF-8 byte is replaced.
    const Mark marks[] = {
        {"none", "{}"sv, "{}"},
        {"UTF-8", "\xEF\xBB\xBF{}"sv, "{}"},
        {"UTF-16 LE", "\xFF\xFE{\0}\0"sv, "{}"},
        {"UTF-16 BE", "\xFE\xFF\0{\0}"sv, "{}"},
        {"UTF-32 LE", "\xFF\xFE\0\0{\0\0\0"sv, "{"},
        {"UTF-32 BE", "\0\0\xFE\xFF\0\0\0{"sv, "{"},
        {"UTF-16 pair", "\xFF\xFE\x3D\xD8\x02\xDE"sv, "\U0001F602"},
        {"UTF-16 odd length", "\xFF\xFE{"sv, std::nullopt},
        {"UTF-16 lone surrogate", "\xFF\xFE\x3D\xD8"sv, std::nullopt},
        {"bad UTF-8 after the mark", "\xEF\xBB\xBF\xFF"sv, "\uFFFD"},
    };
    for (const Mark& m : marks) {
        // Declared before the result and kept alive through the comparison, since the returned
        // view may point into it.
        std::string storage;
        const std::optional<std::string_view> text = DecodeByByteOrderMark(m.bytes, storage);
        ASSERT_EQ(text.has_value(), m.text.has_value()) << m.name;
        if (text) {
            EXPECT_EQ(std::string(*text), *m.text) << m.name;
        }
    }
    EXPECT_EQ(SkipUtf8Bom("\xEF\xBB\xBFx"), "x");
    // Two of the mark's three bytes are not a mark, so nothing is skipped.
    EXPECT_EQ(SkipUtf8Bom("\xEF\xBBx"), "\xEF\xBBx");
}

} // namespace
} // namespace Engine::Data
