#include "engine/render/SkyLayers.h"

#include "engine/render/Shaders.h"
#include "engine/render/texture/TextureGenerator.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Render {

namespace {
constexpr int c_cloudSize = 256;
constexpr int c_cloudCells = 4;
constexpr int c_rangeWidth = 2048;

// The axes of each cube face, in GL's face order (+X, -X, +Y, -Y, +Z, -Z): a
// face texel at (s, t) in -1..1 looks along Z + s X + t Y (the GL cube-map
// selection rules read backwards; t grows with the framebuffer's rows).
struct FaceAxes {
    Math::Vec3 X, Y, Z;
};
constexpr FaceAxes c_faces[6] = {
    {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
};
} // namespace

SkyLayers::SkyLayers()
    : _clouds(Gl::Texture::Solid(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f))),
      _ranges(Gl::Texture::Solid(glm::vec4(0.0f, 0.0f, 0.5f, 0.5f)))
{
    glGenTextures(1, &_cube);
    glBindTexture(GL_TEXTURE_CUBE_MAP, _cube);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8, c_faceSize, c_faceSize, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glGenFramebuffers(1, &_framebuffer);
}

SkyLayers::~SkyLayers()
{
    if (!Gl::HasContext())
        return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_cube);
}

void SkyLayers::MakeLayers(const AtmosphereSettings& air)
{
    const float cover = std::clamp(air.Clouds, 0.0f, 1.0f);
    const auto seed = static_cast<std::uint32_t>(air.SkySeed);
    const std::tuple<float, int> cloudKey{cover, air.SkySeed};
    if (cloudKey != _cloudKey) {
        _cloudKey = cloudKey;
        _clouds = cover > 0.0f
                      ? Gl::Texture::FromImage(TextureGenerator::Clouds(c_cloudSize, cover, c_cloudCells, seed))
                      : Gl::Texture::Solid(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    }
    const int peaks = std::clamp(air.Ranges, 0, 256);
    const std::tuple<int, int> rangeKey{peaks, air.SkySeed};
    if (rangeKey != _rangeKey) {
        _rangeKey = rangeKey;
        if (peaks > 0) {
            // No mipmaps: the row wraps where the azimuth jumps from +180 to
            // -180 degrees, and the jump would pick the smallest mipmap there.
            Gl::TextureParams params;
            params.Mipmaps = false;
            _ranges = Gl::Texture::FromImage(TextureGenerator::Ranges(c_rangeWidth, peaks, seed + 101U), params);
        } else {
            _ranges = Gl::Texture::Solid(glm::vec4(0.0f, 0.0f, 0.5f, 0.5f));
        }
    }
}

void SkyLayers::Paint(const AtmosphereSettings& air, const Math::Vec3& toSun, const Math::Vec3& sunColour,
                      SkyProgram& painter, bool curved)
{
    const auto key = std::make_tuple(air.SkyZenith, air.SkyHorizon, air.GroundColour, toSun, sunColour, air.Clouds,
                                     air.Ranges, air.RangeHeight, air.SkySeed, curved);
    if (_hasPainting && key == _painted)
        return;
    _painted = key;
    _hasPainting = true;
    ++_paintings;
    MakeLayers(air);

    GLint previousFramebuffer = 0;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, c_faceSize, c_faceSize);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    painter.Program.Use();
    glUniform3fv(painter.Zenith, 1, glm::value_ptr(air.SkyZenith));
    glUniform3fv(painter.Horizon, 1, glm::value_ptr(air.SkyHorizon));
    glUniform3fv(painter.Ground, 1, glm::value_ptr(air.GroundColour));
    glUniform3fv(painter.ToSun, 1, glm::value_ptr(toSun));
    glUniform3fv(painter.SunColour, 1, glm::value_ptr(sunColour));
    const float rangeTop = std::sin(glm::radians(std::clamp(air.RangeHeight, 0.5f, 45.0f)));
    glUniform2f(painter.RangeBand, -rangeTop, 0.5f / rangeTop);
    // Each face is painted into a scratch target and copied into the cube map
    // through main memory, so the cube itself is never a render target: Mesa's
    // software rasteriser waits for the frame's drawing to finish before it
    // samples a texture that once was one, every frame.
    Gl::Texture target(c_faceSize, c_faceSize, nullptr, [] {
        Gl::TextureParams params;
        params.Mipmaps = false;
        return params;
    }());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("renderer: the sky's painting framebuffer is incomplete");
    // Bound after the target is made: making a texture binds it on the active unit.
    _clouds->Bind(0);
    _ranges->Bind(1);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c_faceSize) * c_faceSize * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int face = 0; face < 6; ++face) {
        glUniform3fv(painter.FaceX, 1, glm::value_ptr(c_faces[face].X));
        glUniform3fv(painter.FaceY, 1, glm::value_ptr(c_faces[face].Y));
        glUniform3fv(painter.FaceZ, 1, glm::value_ptr(c_faces[face].Z));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glReadPixels(0, 0, c_faceSize, c_faceSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_CUBE_MAP, _cube);
        glTexSubImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, 0, 0, c_faceSize, c_faceSize,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

} // namespace Engine::Render
