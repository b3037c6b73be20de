/*
 * Turns a float into decimal text in two stages: ToDecimal splits the rounded value into digits
 * and a power of ten, and WriteGeneral lays these out as plain or exponent notation. WriteFloat
 * first deals with NaN, infinities, the sign and zero, so the helpers see only positive finite
 * values. The chosen precision decides both the rounding and where exponent notation starts.
 */
#include "game/model/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace Game::Model {

namespace {

struct Decimal {
    // Not null-terminated; Count gives the length, at most 9 with the precisions used here.
    char Digits[12]; // significant digits, trailing zeros removed
    int Count = 0;
    int Exponent = 0; // of the first digit: value = 0.D... x 10^(Exponent + 1)
};

// Correctly rounded `precision` significant digits of the float's exact value.
Decimal ToDecimal(float magnitude, int precision)
{
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, precision - 1);
    Decimal decimal;
    const char* p = text;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.') {
            decimal.Digits[decimal.Count++] = *p;
        }
    }
    // from_chars accepts a minus sign but no plus, so a '+' is skipped. 0.176f at 7 digits is
    // "1.760000e-01", giving digits 176 and exponent -1.
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, decimal.Exponent);
    while (decimal.Count > 1 && decimal.Digits[decimal.Count - 1] == '0') {
        --decimal.Count;
    }
    return decimal;
}

// 16777216 fails at 7 digits, which give 16777220, another float. Nine digits are enough for any
// float, so WriteFloat needs no second check.
bool ReadsBack(float magnitude, int precision)
{
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, precision - 1);
    float back = 0.0f;
    std::from_chars(text, result.ptr, back);
    return back == magnitude;
}

char* Copy(char* out, const char* text, std::size_t size)
{
    std::memcpy(out, text, size);
    return out + size;
}

char* WriteGeneral(char* out, const Decimal& d, int precision)
{
    // The limit moves with the precision: 10000000 passes with 7 digits and becomes "1E+07", while
    // 16777216 needs 9 and stays plain.
    const bool fixed = d.Exponent > -5 && d.Exponent < precision;
    if (!fixed) {
        *out++ = d.Digits[0];
        if (d.Count > 1) {
            *out++ = '.';
            out = Copy(out, d.Digits + 1, static_cast<std::size_t>(d.Count - 1));
        }
        *out++ = 'E';
        *out++ = d.Exponent < 0 ? '-' : '+';
        const int magnitude = d.Exponent < 0 ? -d.Exponent : d.Exponent;
        if (magnitude < 10) {
            *out++ = '0';
        }
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    if (d.Exponent < 0) {
        out = Copy(out, "0.", 2);
        // Exponent -1 needs no extra zero ("0.176"), exponent -3 needs two ("0.00176").
        for (int i = 0; i < -d.Exponent - 1; ++i) {
            *out++ = '0';
        }
        return Copy(out, d.Digits, static_cast<std::size_t>(d.Count));
    }
    const int integral = d.Exponent + 1;
    // No digits remain for the fraction: 1200 is held as 12 with four integral places, so two
    // zeros and ".0" follow.
    if (d.Count <= integral) {
        out = Copy(out, d.Digits, static_cast<std::size_t>(d.Count));
        for (int i = d.Count; i < integral; ++i) {
            *out++ = '0';
        }
        return Copy(out, ".0", 2);
    }
    out = Copy(out, d.Digits, static_cast<std::size_t>(integral));
    *out++ = '.';
    return Copy(out, d.Digits + integral, static_cast<std::size_t>(d.Count - integral));
}

} // namespace

// Adds no terminator; callers must use the returned end.
char* WriteFloat(char* out, float value)
{
    if (std::isnan(value)) {
        return Copy(out, "\"NaN\"", 5);
    }
    if (std::isinf(value)) {
        return value < 0 ? Copy(out, "\"-Infinity\"", 11) : Copy(out, "\"Infinity\"", 10);
    }
    // The sign is kept for -0 too: "-0.0" reads back to the same 32 bits.
    if (std::signbit(value)) {
        *out++ = '-';
    }
    const float magnitude = std::fabs(value);
    if (magnitude == 0.0f) {
        return Copy(out, "0.0", 3);
    }
    const int precision = ReadsBack(magnitude, 7) ? 7 : 9;
    return WriteGeneral(out, ToDecimal(magnitude, precision), precision);
}

void AppendFloat(std::string& out, float value)
{
    char buffer[c_maxFloatText];
    out.append(buffer, WriteFloat(buffer, value));
}

std::string FloatText(float value)
{
    std::string text;
    AppendFloat(text, value);
    return text;
}

} // namespace Game::Model
