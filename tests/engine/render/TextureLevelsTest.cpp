// Textures whose mipmaps the program makes itself: every level lands where
// the sampler looks for it, and a chain of the wrong sizes is refused.
#include "RenderFixture.h"

#include "engine/render/gl/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Engine::Render::Testing {
namespace {

class TextureLevels : public RenderFixture {};

// Reads one pixel of a texture's mipmap level through a framebuffer.
glm::u8vec4 LevelPixel(const Gl::Texture& texture, int level)
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Attaching one level makes it the framebuffer's whole image, so the read below gets that
    // level and not level 0. Pixel (0, 0) exists even in a 1x1 level.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), level);
    glm::u8vec4 pixel(0);
    // When the framebuffer is incomplete the pixel stays all zero. Every expected colour has alpha
    // 255, so a level that can't be attached fails the comparison.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return pixel;
}

TEST_F(TextureLevels, EachGivenLevelIsUploadedAsItsMipmap)
{
    const std::vector<glm::vec4> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    std::vector<Image> levels;
    // Sides run 8, 4, 2, 1, a full chain. Each level has its own colour, so a level uploaded in
    // the wrong slot shows up.
    for (int i = 0, side = 8; i < 4; ++i, side /= 2)
        levels.push_back(Image::Filled(side, side, colours[static_cast<std::size_t>(i)]));
    const std::shared_ptr<Gl::Texture> texture = Gl::Texture::WithLevels(levels);
    EXPECT_EQ(texture->Width(), 8);
    for (int level = 0; level < 4; ++level) {
        const glm::u8vec4 expected = glm::u8vec4(colours[static_cast<std::size_t>(level)] * 255.0f);
        EXPECT_EQ(LevelPixel(*texture, level), expected) << "level " << level;
    }
    GLint maxLevel = 0, minFilter = 0;
    // The parameter queries read whichever texture is bound, so the binding comes first.
    texture->Bind(0);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    // The last level's index, one less than the four levels given.
    EXPECT_EQ(maxLevel, 3);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
}

TEST_F(TextureLevels, AChainOfTheWrongSizesIsRefused)
{
    EXPECT_THROW(Gl::Texture::WithLevels({}), std::runtime_error);
    try {
        // Halving 8x4 gives 4x2, so the second image has the right width and only its height is
        // wrong. Checking widths alone would let it through.
        Gl::Texture::WithLevels({Image::Filled(8, 4, glm::vec4(1)), Image::Filled(4, 4, glm::vec4(1))});
        FAIL() << "a 4x4 level under an 8x4 one was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "texture: mipmap level 1 is 4x4, expected 4x2");
    }
}

} // namespace
} // namespace Engine::Render::Testing
