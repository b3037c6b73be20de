#pragma once
// Game::Services::Utils::ColorUtils — colours from hexadecimal text and packed integers,
// and random colours from a caller's generator. Pure; any thread.
#include <cstdint>
#include <random>
#include <string_view>

namespace Game::Services::Utils {

/// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

/// A colour of four floats in 0 ... 1.
struct ColorF {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};

struct ColorUtils {
    /// "#RRGGBB", "0xRRGGBBAA" and the like ("0x" and "#" are dropped); alpha
    /// 255 unless 8 digits remain. Throws std::invalid_argument for bad digits.
    static Color32 ConvertHexToColor(std::string_view hex);
    /// The packed colour with its red (lowest) and blue (third) bytes exchanged.
    static Color32 ConvertUintToColor(std::uint32_t value);

    /// Red, green and blue each uniform between the two colours'; alpha 1.
    template <class Generator>
    static ColorF GetRandomColor(const ColorF& start, const ColorF& end, Generator& random)
    {
        return ColorF{Between(start.r, end.r, random), Between(start.g, end.g, random), Between(start.b, end.b, random),
                      1.0f};
    }
    /// Red, green and blue each uniform in [0, 1]; alpha 1.
    template <class Generator>
    static ColorF GetRandomColor(Generator& random)
    {
        return GetRandomColor(ColorF{0.0f, 0.0f, 0.0f, 1.0f}, ColorF{1.0f, 1.0f, 1.0f, 1.0f}, random);
    }

private:
    template <class Generator>
    static float Between(float a, float b, Generator& random)
    {
        const float low = a < b ? a : b;
        const float high = a < b ? b : a;
        return std::uniform_real_distribution<float>(low, high)(random);
    }
};

} // namespace Game::Services::Utils
