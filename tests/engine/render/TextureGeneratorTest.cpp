// Generated textures tile and show their pattern where the parameters say:
// outfit prints are repeated across a model, so a seam or a shifted stripe
// would show on every vest.
#include "engine/render/texture/TextureGenerator.h"
#include "engine/render/texture/TextureDesc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Render {
namespace {

const glm::vec4 c_red{1, 0, 0, 1};
const glm::vec4 c_blue{0, 0, 1, 1};

bool Same(const glm::vec4& a, const glm::vec4& b, float tolerance = 0.02f)
{
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec4(tolerance)));
}

TEST(TextureGenerator, StripesAlternateEveryStripeWidth)
{
    const Image image = TextureGenerator::Stripes(16, 2, c_red, c_blue, 4.0f);
    for (int x = 0; x < 16; ++x)
        EXPECT_TRUE(Same(image.At(x, 1), (x / 4) % 2 == 0 ? c_red : c_blue)) << "column " << x;
    // Turned a quarter, the stripes run across: rows alternate instead.
    const Image turned = TextureGenerator::Stripes(2, 16, c_red, c_blue, 4.0f, 90.0f);
    EXPECT_TRUE(Same(turned.At(0, 1), c_red));
    EXPECT_TRUE(Same(turned.At(0, 5), c_blue));
}

TEST(TextureGenerator, DotsSitInTheMiddleOfTheirCells)
{
    const Image image = TextureGenerator::Dots(32, 32, c_red, c_blue, 16.0f, 4.0f, false);
    EXPECT_TRUE(Same(image.At(8, 8), c_blue));
    EXPECT_TRUE(Same(image.At(24, 24), c_blue));
    EXPECT_TRUE(Same(image.At(0, 0), c_red));
    EXPECT_TRUE(Same(image.At(16, 8), c_red));
    // Staggered rows shift by half a cell.
    const Image staggered = TextureGenerator::Dots(32, 32, c_red, c_blue, 16.0f, 4.0f, true);
    EXPECT_TRUE(Same(staggered.At(0, 24), c_blue));
}

TEST(TextureGenerator, GradientRunsFromFirstToLastRow)
{
    const Image image = TextureGenerator::Gradient(2, 11, c_red, c_blue);
    EXPECT_TRUE(Same(image.At(0, 0), c_red));
    EXPECT_TRUE(Same(image.At(1, 10), c_blue));
    EXPECT_TRUE(Same(image.At(0, 5), glm::vec4(0.5f, 0, 0.5f, 1)));
}

TEST(TextureGenerator, NoiseTilesAndRepeatsForASeed)
{
    const glm::vec4 base(0.5f, 0.5f, 0.5f, 1.0f);
    const Image image = TextureGenerator::Noise(64, 64, base, 0.2f, 4, 9);
    // Across the wrap the step is no bigger than between inner neighbours.
    float inner = 0.0f;
    float wrap = 0.0f;
    for (int y = 0; y < 64; ++y) {
        inner = std::max(inner, std::abs(image.At(31, y).r - image.At(32, y).r));
        wrap = std::max(wrap, std::abs(image.At(63, y).r - image.At(0, y).r));
    }
    EXPECT_LE(wrap, inner + 0.02f);
    EXPECT_EQ(image.Pixels, TextureGenerator::Noise(64, 64, base, 0.2f, 4, 9).Pixels);
    EXPECT_NE(image.Pixels, TextureGenerator::Noise(64, 64, base, 0.2f, 4, 10).Pixels);
}

// Snow is tiled over the whole course: a seam would draw a grid on the slope,
// and crystals off the 4-pixel grid would smear into the coarser mipmaps and
// glint far away as noise.
TEST(TextureGenerator, SnowTilesAndKeepsItsCrystalsOnTheMipmapGrid)
{
    const glm::vec4 base(1.0f);
    const glm::vec4 hollow(0.7f, 0.8f, 0.95f, 1.0f);
    const Image snow = TextureGenerator::Snow(64, 64, base, hollow, 0.3f, 4, 0.0f, 0.5f, 3);
    float inner = 0.0f;
    float wrap = 0.0f;
    int crystals = 0;
    for (int y = 0; y < 64; ++y) {
        inner = std::max(inner, std::abs(snow.At(31, y).b - snow.At(32, y).b));
        wrap = std::max(wrap, std::abs(snow.At(63, y).b - snow.At(0, y).b));
        for (int x = 0; x < 64; ++x) {
            const float id = snow.At(x, y).a;
            if (id == 0.0f)
                continue;
            ++crystals;
            EXPECT_GE(id, 0.29f) << "a crystal id too small to tell from none";
            EXPECT_LT(x % 4, 2) << "crystal off the grid at " << x << "," << y;
            EXPECT_LT(y % 4, 2) << "crystal off the grid at " << x << "," << y;
        }
        // Relief: the grain stays between the hollows' tint and the base.
        EXPECT_GE(snow.At(5, y).b, hollow.b - 0.02f);
    }
    EXPECT_LE(wrap, inner + 0.03f);
    EXPECT_GT(crystals, 0);
    EXPECT_EQ(snow.Pixels, TextureGenerator::Snow(64, 64, base, hollow, 0.3f, 4, 0.0f, 0.5f, 3).Pixels);
    EXPECT_NE(snow.Pixels, TextureGenerator::Snow(64, 64, base, hollow, 0.3f, 4, 0.0f, 0.5f, 4).Pixels);
    // Without sparkles the alpha says nothing: all zero.
    const Image plain = TextureGenerator::Snow(32, 32, base, hollow, 0.3f, 4, 0.0f, 0.0f, 3);
    for (std::size_t i = 3; i < plain.Pixels.size(); i += 4)
        ASSERT_EQ(plain.Pixels[i], 0);
}

TEST(TextureGenerator, CorduroyRepeatsAcrossTheImage)
{
    // Grooves 8 pixels apart across a 64-pixel tile: the rows repeat (nearly)
    // every groove, and not half a groove on.
    const Image snow =
        TextureGenerator::Snow(64, 64, glm::vec4(1.0f), glm::vec4(0.6f, 0.7f, 0.9f, 1.0f), 0.4f, 1, 8.0f, 0.0f, 5);
    float shifted = 0.0f;
    float half = 0.0f;
    for (int x = 0; x < 64; ++x) {
        shifted += std::abs(snow.At(x, 10).b - snow.At((x + 8) % 64, 10).b);
        half += std::abs(snow.At(x, 10).b - snow.At((x + 4) % 64, 10).b);
    }
    EXPECT_LT(shifted, half * 0.6f);
}

TEST(TextureGenerator, CloudCoverGrowsWithTheSettingAndNoneIsClear)
{
    auto covered = [](float cover) {
        const Image clouds = TextureGenerator::Clouds(64, cover, 4, 8);
        int count = 0;
        for (std::size_t i = 3; i < clouds.Pixels.size(); i += 4)
            count += clouds.Pixels[i] > 128 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(covered(0.0f), 0);
    EXPECT_LT(covered(0.2f), covered(0.5f));
    EXPECT_LT(covered(0.5f), covered(0.9f));
    EXPECT_GT(covered(0.9f), 64 * 64 / 2);
}

TEST(TextureGenerator, RangesWrapAroundTheHorizonWithTheNearRangeHigher)
{
    const Image ranges = TextureGenerator::Ranges(512, 12, 4);
    ASSERT_EQ(ranges.Height, 1);
    float farTop = 0.0f;
    float nearTop = 0.0f;
    float step = 0.0f;
    for (int x = 0; x < 512; ++x) {
        const glm::vec4 t = ranges.At(x, 0);
        farTop = std::max(farTop, t.r);
        nearTop = std::max(nearTop, t.g);
        EXPECT_GT(t.g, 0.0f);
        if (x > 0)
            step = std::max(step, std::abs(t.g - ranges.At(x - 1, 0).g));
    }
    // Across the seam the ridge jumps no more than between neighbours.
    EXPECT_LE(std::abs(ranges.At(511, 0).g - ranges.At(0, 0).g), step + 0.01f);
    EXPECT_GT(nearTop, 0.6f);
    EXPECT_GT(nearTop, farTop * 0.9f);
    EXPECT_EQ(ranges.Pixels, TextureGenerator::Ranges(512, 12, 4).Pixels);
    EXPECT_THROW(TextureGenerator::Ranges(512, 0, 4), std::invalid_argument);
}

TEST(TextureGenerator, BadParametersThrowNamingThePattern)
{
    EXPECT_THROW(TextureGenerator::Stripes(0, 4, c_red, c_blue, 2.0f), std::invalid_argument);
    EXPECT_THROW(TextureGenerator::Dots(4, 4, c_red, c_blue, 0.0f, 1.0f), std::invalid_argument);
    try {
        TextureDesc desc;
        desc.Pattern = TexturePattern::Noise;
        desc.Cells = 0;
        BuildTexture(desc);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Noise"), std::string::npos);
    }
    try {
        TextureDesc desc;
        desc.Pattern = TexturePattern::Snow;
        desc.Sparkles = 2.0f;
        BuildTexture(desc);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Snow"), std::string::npos);
    }
    TextureDesc snow;
    snow.Pattern = TexturePattern::Snow;
    EXPECT_FALSE(HasSparkles(snow));
    snow.Sparkles = 0.3f;
    EXPECT_TRUE(HasSparkles(snow));
}

} // namespace
} // namespace Engine::Render
