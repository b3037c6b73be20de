/*
 * Moves RGBA8 pixels between encoded images and memory. LoadFile reads the bytes and passes them
 * to Decode, which checks the declared size, has stb_image decode them, and lets FromStb copy the
 * result into an Image. Filled, At and Set work on the same tightly packed layout that SavePng
 * writes, converting colours between floats and bytes.
 */
#include "engine/render/texture/Image.h"

#include "engine/core/Resources.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Engine::Render {

namespace {
// The cast truncates, so adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, while
// 1.0 gives 255.5 and stays at 255.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Takes ownership of data, which must hold four channels per pixel. A null pointer means decoding
// failed and becomes an exception with stb_image's reason.
Image FromStb(unsigned char* data, int width, int height, const std::string& name)
{
    if (data == nullptr)
        throw std::runtime_error("image '" + name +
                                 "': " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot decode"));
    Image image;
    image.Width = width;
    image.Height = height;
    image.Pixels.assign(data, data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return image;
}
} // namespace

Image Image::Filled(int width, int height, const glm::vec4& colour)
{
    Image image;
    // A negative size becomes 0 and gives an empty image; cast to std::size_t unclamped, it would
    // ask for an enormous buffer.
    image.Width = std::max(width, 0);
    image.Height = std::max(height, 0);
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4);
    const std::uint8_t rgba[4] = {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
    for (std::size_t i = 0; i < image.Pixels.size(); i += 4)
        std::memcpy(&image.Pixels[i], rgba, 4);
    return image;
}

Image Image::LoadFile(const std::string& path)
{
    // Through the installed asset reader: regular files only, 64 MB at most,
    // and inside the Android package too.
    std::string error;
    const std::optional<std::string> bytes = Core::Resources::ReadFile(path, &error);
    if (!bytes)
        throw std::runtime_error("cannot read image '" + path + "': " + error);
    return Decode(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), path);
}

Image Image::Decode(const std::uint8_t* data, std::size_t size, const std::string& name)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // A small file can declare a huge image; its size is checked before decoding.
    if (stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) != 0 &&
        (width > c_maxDecodedSide || height > c_maxDecodedSide))
        throw std::runtime_error("image '" + name + "' is " + std::to_string(width) + "x" + std::to_string(height) +
                                 ", over " + std::to_string(c_maxDecodedSide) + " pixels on a side");
    // The final 4 asks for RGBA whatever the file holds, which FromStb's size calculation relies
    // on. The file's own channel count lands in channels and is not used.
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    return FromStb(pixels, width, height, name);
}

void Image::SavePng(const std::string& path) const
{
    if (Empty())
        throw std::runtime_error("image '" + path + "': nothing to write, the image is empty");
    if (stbi_write_png(path.c_str(), Width, Height, 4, Pixels.data(), Width * 4) == 0)
        throw std::runtime_error("image '" + path + "': cannot write the PNG file");
}

glm::vec4 Image::At(int x, int y) const
{
    // The caller keeps x below Width and y below Height, neither negative. With Width 4, pixel (1,
    // 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
    return glm::vec4(Pixels[i], Pixels[i + 1], Pixels[i + 2], Pixels[i + 3]) / 255.0f;
}

void Image::Set(int x, int y, const glm::vec4& colour)
{
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
    Pixels[i] = ToByte(colour.r);
    Pixels[i + 1] = ToByte(colour.g);
    Pixels[i + 2] = ToByte(colour.b);
    Pixels[i + 3] = ToByte(colour.a);
}

} // namespace Engine::Render
