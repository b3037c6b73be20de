// Generated textures tile and show their pattern where the parameters say:
// outfit prints are repeated across a model, so a seam or a shifted stripe
// would show on every vest.
#include "engine/render/texture/TextureGenerator.h"
#include "engine/render/texture/TextureDesc.h"

#include <gtest/gtest.h>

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
}

} // namespace
} // namespace Engine::Render
