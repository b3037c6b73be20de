// The stored text of floats.
#include "game/model/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Game::Model {
namespace {

struct FloatCase {
    float Value;
    const char* Text;
};

class FloatTextTable : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTable, WritesTheStoredForm) { EXPECT_EQ(FloatText(GetParam().Value), GetParam().Text); }

// The upper limit of fixed notation depends on the digits needed. 1e7f reads back from 7 digits
// and is not below 10^7, so it gets an exponent; 12345678.0f needs 9 digits, is below 10^9 and
// stays fixed. NaN and infinity carry their own quotes, since JSON has no number for them.
INSTANTIATE_TEST_SUITE_P(
    Table, FloatTextTable,
    testing::Values(FloatCase{0.176f, "0.176"}, FloatCase{1.0f, "1.0"}, FloatCase{0.1f, "0.1"},
                    FloatCase{1e-8f, "1E-08"}, FloatCase{16777216.0f, "16777216.0"},
                    FloatCase{3.4028235e38f, "3.40282347E+38"}, FloatCase{-0.0f, "-0.0"}, FloatCase{0.0f, "0.0"},
                    // 7 digits do not read back: 9 are written.
                    FloatCase{3.14159274f, "3.14159274"}, FloatCase{12345678.0f, "12345678.0"},
                    // Fixed notation from 1E-05 exclusive up to 10^digits exclusive.
                    FloatCase{0.0001f, "0.0001"}, FloatCase{1e-5f, "1E-05"}, FloatCase{2.5e-5f, "2.5E-05"},
                    FloatCase{1234567.0f, "1234567.0"}, FloatCase{1e7f, "1E+07"}, FloatCase{-1.5f, "-1.5"},
                    FloatCase{100.0f, "100.0"}, FloatCase{83.0f, "83.0"}, FloatCase{1.35f, "1.35"},
                    FloatCase{1.17549435e-38f, "1.17549435E-38"}, FloatCase{1e-45f, "1.401298E-45"},
                    FloatCase{std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
                    FloatCase{-std::numeric_limits<float>::infinity(), "\"-Infinity\""}));

TEST(FloatText, EveryTextReadsBackToTheSameBits)
{
    // A sweep over exponents and mantissas, the property the rule exists for.
    for (std::uint32_t bits = 0x00000001; bits < 0x7F800000; bits += 0x00012345) {
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        const std::string text = FloatText(value);
        // With zero and NaN outside the sweep, equal values also mean equal bits.
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
    }
}

} // namespace
} // namespace Game::Model
