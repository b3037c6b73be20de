#pragma once
// Engine::Render::Image — pixels in main memory, RGBA8, rows top to bottom.
//
// The common currency between PNG files, the texture generator, screenshots and
// GPU textures. A value type; no GL here, so it works headless and in tests.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Engine::Render {

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; ///< Width * Height * 4 bytes, RGBA, top row first.

    /// An image of the given size filled with one colour (components 0..1).
    static Image Filled(int width, int height, const glm::vec4& colour);
    /// Loads a PNG (or any format stb_image reads) as RGBA8.
    /// Throws std::runtime_error naming the file and the reason.
    static Image LoadFile(const std::string& path);
    /// The largest side a decoded image may have (64 MB of RGBA).
    static constexpr int c_maxDecodedSide = 4096;
    /// Decodes an image held in memory; `name` appears in errors.
    static Image Decode(const std::uint8_t* data, std::size_t size, const std::string& name);

    /// Writes the image as PNG; throws std::runtime_error naming the file on failure.
    void SavePng(const std::string& path) const;

    /// The pixel at (x, y), components 0..1; (0, 0) is the top-left corner.
    glm::vec4 At(int x, int y) const;
    /// Sets the pixel at (x, y) from components 0..1 (clamped).
    void Set(int x, int y, const glm::vec4& colour);
    /// Whether the image holds no pixels.
    bool Empty() const { return Width <= 0 || Height <= 0; }
};

} // namespace Engine::Render
