/*
 * Bakes the sprites of a sheet into two atlases and hands them out by name. Shape sprites become
 * coverage masks in the shared font's atlas, while PNG pixels go into a picture atlas kept in
 * memory, which PictureTexture uploads when it has changed. Find and Add run CheckFont, which
 * gives Bake its font and redoes the shape sprites when the default font is another object.
 * Sprites sit behind stable pointers, so a re-bake updates what a SpriteRef already points to,
 * until Clear destroys them.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/texture/Image.h"
#include "engine/render/ui2d/UiRenderer.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// Bake's message for a full atlas spells this size out as text, so change both together.
constexpr int c_pictureAtlasSize = 1024;
// Zero pixels around each mask, so bilinear sampling at a sprite's edge does
// not pick up its neighbour in the atlas.
constexpr int c_padding = 1;
} // namespace

// A sprite without a mask counts as fully opaque. The clamp covers the far edge: with a width of
// 64, uv.x = 1.0 gives column 64, which becomes 63.
float Sprite::AlphaAt(Math::Vec2 uv) const
{
    if (Alpha.Width <= 0 || Alpha.Height <= 0)
        return 1.0f;
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(Alpha.Width)), 0, Alpha.Width - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(Alpha.Height)), 0, Alpha.Height - 1);
    return static_cast<float>(Alpha.At(x, y)) / 255.0f;
}

// The strings are the names sheet files use, so renaming one stops existing sheets from matching.
void SpriteSheet::Register(Core::TypeRegistry& types)
{
    types.Enum<SpriteShape>("SpriteShape", {{"RoundedRect", SpriteShape::RoundedRect},
                                            {"Circle", SpriteShape::Circle},
                                            {"Icon", SpriteShape::Icon},
                                            {"Png", SpriteShape::Png}});
    types.Enum<ShapeElement::Kind>("ShapeElementKind", {{"Fill", ShapeElement::Kind::Fill},
                                                        {"Stroke", ShapeElement::Kind::Stroke},
                                                        {"Dot", ShapeElement::Kind::Dot},
                                                        {"Ring", ShapeElement::Kind::Ring},
                                                        {"Box", ShapeElement::Kind::Box}});
    types.Record<ShapeElement>("ShapeElement")
        .Field("kind", &ShapeElement::Type)
        .Field("points", &ShapeElement::Points)
        .Field("centre", &ShapeElement::Centre)
        .Field("radius", &ShapeElement::Radius)
        .Field("width", &ShapeElement::Width)
        .Field("closed", &ShapeElement::Closed)
        .Field("cut", &ShapeElement::Cut);
    types.Record<SpriteDesc>("SpriteDesc")
        .Field("name", &SpriteDesc::Name)
        .Field("shape", &SpriteDesc::Shape)
        .Field("size", &SpriteDesc::Size)
        .Field("radius", &SpriteDesc::Radius)
        .Field("stroke", &SpriteDesc::Stroke)
        .Field("border", &SpriteDesc::Border)
        .Field("pixelsPerUnit", &SpriteDesc::PixelsPerUnit)
        .Field("elements", &SpriteDesc::Elements)
        .Field("png", &SpriteDesc::Png);
    types.Asset<SpriteSheet>("SpriteSheet").Field("sprites", &SpriteSheet::Sprites);
}

SpriteLibrary& SpriteLibrary::Main()
{
    static SpriteLibrary library;
    return library;
}

// Defined here because the header only forward declares Image, and destroying its unique_ptr needs
// the full type.
SpriteLibrary::SpriteLibrary() = default;
SpriteLibrary::~SpriteLibrary() = default;

// Holding the old font in _font keeps it alive, so a new one cannot turn up at the same address
// and pass for it. Picture sprites are skipped because their pixels do not depend on the font.
void SpriteLibrary::CheckFont()
{
    const std::shared_ptr<Render::Font> current = Render::Font::SharedDefault();
    if (_font == current)
        return;
    // The masks live in the font's atlas: a new font needs them again.
    _font = current;
    // Descriptions replay in the order they were added, so for a repeated name the last one wins,
    // as it did in Add.
    for (std::size_t i = 0; i < _descs.size(); ++i) {
        const auto& [desc, file] = _descs[i];
        if (desc.Shape != SpriteShape::Png)
            Bake(*_sprites[desc.Name], desc, file, i);
    }
}

const Sprite* SpriteLibrary::Find(std::string_view name)
{
    // The flag is set before loading, so a default sheet that throws is not tried again on every
    // lookup. Sprites added earlier from code also keep the default sheet from loading.
    if (_sprites.empty() && !_triedDefault) {
        _triedDefault = true;
        LoadSheet(c_defaultSheet);
    }
    CheckFont();
    const auto found = _sprites.find(std::string(name));
    return found != _sprites.end() ? found->second.get() : nullptr;
}

void SpriteLibrary::LoadSheet(const std::string& path)
{
    const std::string file = Core::Resources::DisplayName(Core::Resources::FileOf(path, ".json"));
    SpriteSheet* sheet = Core::Resources::Load<SpriteSheet>(path);
    if (!sheet)
        throw Core::DataError(file, "", "no sprite sheet at resource path \"" + path + "\"");
    Add(*sheet, file);
}

void SpriteLibrary::Add(const SpriteSheet& sheet, const std::string& file)
{
    CheckFont();
    for (std::size_t i = 0; i < sheet.Sprites.size(); ++i) {
        const SpriteDesc& desc = sheet.Sprites[i];
        const std::string field = "sprites[" + std::to_string(i) + "]";
        if (desc.Name.empty())
            throw Core::DataError(file, field + ".name", "a sprite needs a name");
        // A repeated name reuses its Sprite object, so pointers handed out earlier stay valid and
        // show the new picture.
        auto& slot = _sprites[desc.Name];
        if (!slot)
            slot = std::make_unique<Sprite>();
        Bake(*slot, desc, file, i);
        // Recorded only once Bake has succeeded, so CheckFont does not replay a description that
        // was refused.
        _descs.emplace_back(desc, file);
    }
}

void SpriteLibrary::Clear()
{
    _sprites.clear();
    _descs.clear();
    _triedDefault = false;
}

void SpriteLibrary::Bake(Sprite& sprite, const SpriteDesc& desc, const std::string& file, std::size_t index)
{
    const std::string field = "sprites[" + std::to_string(index) + "]";
    if (desc.PixelsPerUnit <= 0.0f)
        throw Core::DataError(file, field + ".pixelsPerUnit", "must be above 0");
    sprite.Name = desc.Name;
    sprite.PixelsPerUnit = desc.PixelsPerUnit;
    // A reused sprite may still carry borders from its earlier description.
    sprite.Borders = {};

    if (desc.Shape == SpriteShape::Png) {
        if (const auto refused = Core::Resources::CheckPath(desc.Png))
            throw Core::DataError(file, field + ".png", *refused);
        Render::Image image;
        try {
            image = Render::Image::LoadFile(Core::Resources::FileOf(desc.Png, ".png"));
        } catch (const std::exception& error) {
            // Rethrown so that the message names the sheet and the field as well as the cause.
            throw Core::DataError(file, field + ".png", error.what());
        }
        if (!_pictures)
            _pictures = std::make_unique<Render::Image>(
                Render::Image::Filled(c_pictureAtlasSize, c_pictureAtlasSize, Math::Vec4(0.0f)));
        const int w = image.Width + 2 * c_padding;
        const int h = image.Height + 2 * c_padding;
        // Pictures fill a row from left to right, and the next row starts below the tallest of
        // them. With _shelfX at 950, a picture 100 wide needs 102 pixels, would end at 1052 and so
        // moves to x 0 of a new row.
        if (_shelfX + w > c_pictureAtlasSize) {
            _shelfX = 0;
            _shelfY += _shelfHeight;
            _shelfHeight = 0;
        }
        // The padding counts too, so the widest picture that fits is 1022 pixels.
        if (w > c_pictureAtlasSize || _shelfY + h > c_pictureAtlasSize)
            throw Core::DataError(file, field + ".png", "the picture atlas (1024 x 1024) is full");
        CoverageMask alpha{image.Width, image.Height, std::vector<std::uint8_t>(image.Pixels.size() / 4)};
        for (int y = 0; y < image.Height; ++y) {
            for (int x = 0; x < image.Width; ++x) {
                // Four bytes a pixel: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 +
                // 3) * 4 = 92 and its alpha is byte 95.
                const std::size_t source = static_cast<std::size_t>((y * image.Width + x) * 4);
                const std::size_t target = static_cast<std::size_t>(
                    ((_shelfY + c_padding + y) * c_pictureAtlasSize + _shelfX + c_padding + x) * 4);
                std::copy_n(image.Pixels.data() + source, 4, _pictures->Pixels.data() + target);
                alpha.Pixels[static_cast<std::size_t>(y * image.Width + x)] = image.Pixels[source + 3];
            }
        }
        sprite.Coverage = false;
        // The region leaves the padding out, while _shelfX moves on by the padded width, so
        // neighbours in a row have two empty pixels between them.
        sprite.Region = {_shelfX + c_padding, _shelfY + c_padding, image.Width, image.Height};
        sprite.Alpha = std::move(alpha);
        _shelfX += w;
        _shelfHeight = std::max(_shelfHeight, h);
        _picturesDirty = true;
        if (desc.Border > 0.0f)
            sprite.Borders = {desc.Border, desc.Border, desc.Border, desc.Border};
        return;
    }

    // The size is checked after rounding, so 0.4 becomes 0 and is refused.
    const int width = static_cast<int>(std::lround(desc.Size.x));
    const int height = static_cast<int>(std::lround(desc.Size.y));
    if (width < 1 || height < 1 || width > 1024 || height > 1024)
        throw Core::DataError(file, field + ".size", "expected 1 to 1024 pixels a side");
    CoverageMask mask;
    float border = desc.Border;
    switch (desc.Shape) {
    case SpriteShape::RoundedRect:
        mask = RoundedRectMask(width, height, desc.Radius, desc.Stroke);
        // A negative border means automatic, and an explicit 0 means none. A 64 x 64 panel of
        // radius 24 gets ceil(min(24, 32)) + 1 = 25.
        if (border < 0.0f)
            border = std::ceil(std::min(desc.Radius, 0.5f * static_cast<float>(std::min(width, height)))) + 1.0f;
        break;
    case SpriteShape::Circle: {
        // Half the shorter side as corner radius gives a circle only for a square size; 128 x 64
        // gives a pill with ends of radius 32.
        const float r = 0.5f * static_cast<float>(std::min(width, height));
        mask = RoundedRectMask(width, height, r, desc.Stroke);
        break;
    }
    case SpriteShape::Icon:
        if (desc.Elements.empty())
            throw Core::DataError(file, field + ".elements", "an icon needs at least one element");
        mask = ShapeMask(width, height, desc.Elements);
        break;
    case SpriteShape::Png:
        break;
    }
    // For circles and icons the default of -1 reaches this test unchanged and leaves the borders
    // at zero.
    if (border > 0.0f)
        sprite.Borders = {border, border, border, border};

    // Padded copy into the font's atlas.
    const int pw = width + 2 * c_padding;
    const int ph = height + 2 * c_padding;
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(pw * ph), 0);
    // Each row is shifted by the padding: for a mask 64 wide, pw is 66 and the first row starts at
    // 1 * 66 + 1 = 67.
    for (int y = 0; y < height; ++y)
        std::copy_n(mask.Pixels.data() + static_cast<std::size_t>(y * width), width,
                    padded.data() + static_cast<std::size_t>((y + c_padding) * pw + c_padding));
    const auto region = _font->Atlas().Insert(pw, ph, padded.data());
    if (!region)
        throw Core::DataError(file, field, "the UI atlas is full");
    sprite.Coverage = true;
    sprite.Region = {region->X + c_padding, region->Y + c_padding, width, height};
    // Moved last, since the padded copy above still reads the mask's pixels.
    sprite.Alpha = std::move(mask);
}

Render::UiTexture SpriteLibrary::PictureTexture()
{
    // No PNG has been baked yet, so there is nothing to upload.
    if (!_pictures)
        return {};
    if (!_pictureTexture || _picturesDirty) {
        Render::Gl::TextureParams params;
        // Smaller mip levels would blend neighbouring pictures across their thin padding.
        params.Mipmaps = false;
        params.WrapMode = Render::Gl::TextureParams::Wrap::Clamp;
        _pictureTexture = Render::Gl::Texture::FromImage(*_pictures, params);
        _picturesDirty = false;
    }
    return Render::UiRenderer::Handle(*_pictureTexture);
}

void SpriteLibrary::ReleaseTextures()
{
    // The pixels stay in _pictures, so the next PictureTexture call can build the texture again
    // without reading the PNG files.
    _pictureTexture.reset();
    _picturesDirty = true;
}

} // namespace Engine::UI

namespace Engine::Core {

void PropertyTraits<UI::SpriteRef>::Read(const Json& json, UI::SpriteRef& value, ReadContext& context)
{
    if (json.is_null()) {
        value = {};
        return;
    }
    if (!json.is_string())
        context.Expected(Expected(), json);
    const std::string name = json.get<std::string>();
    const UI::Sprite* sprite = UI::SpriteLibrary::Main().Find(name);
    if (!sprite)
        context.Fail("unknown sprite \"" + name + "\"");
    // Stores the library's own pointer, which stays good across font changes but not past Clear.
    value.Value = sprite;
}

} // namespace Engine::Core
