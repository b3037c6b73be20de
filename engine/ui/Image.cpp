/*
 * Draws a sprite, or a plain shape when none is set, with an optional shifted copy behind it as a
 * shadow. Draw calls DrawShape for the shadow and then for the picture, and HitTest repeats the
 * same fitting to find the sprite's opacity under the pointer. Sprite sizes are in canvas units
 * while the rectangles passed in are in screen pixels, so the scale is applied wherever the two
 * meet.
 */
#include "engine/ui/Image.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::UI {

void Image::Register(Core::TypeRegistry& types)
{
    types.Enum<ImageType>("ImageType", {{"Simple", ImageType::Simple},
                                        {"Sliced", ImageType::Sliced},
                                        {"Filled", ImageType::Filled},
                                        {"Tiled", ImageType::Tiled}});
    types.Enum<Render::UiFillMethod>("FillMethod", {{"Horizontal", Render::UiFillMethod::Horizontal},
                                                    {"Radial360", Render::UiFillMethod::Radial360}});
    types.Enum<Render::UiFillOrigin>("FillOrigin", {{"Left", Render::UiFillOrigin::Left},
                                                    {"Right", Render::UiFillOrigin::Right},
                                                    {"Top", Render::UiFillOrigin::Top},
                                                    {"Bottom", Render::UiFillOrigin::Bottom}});
    types.Component<Image>("Image")
        .Field("colour", &Image::Colour)
        .Field("raycastTarget", &Image::RaycastTarget)
        .Field("sprite", &Image::SpriteImage)
        .Field("imageType", &Image::Type)
        .Field("fillMethod", &Image::FillMethod)
        .Field("fillOrigin", &Image::FillOrigin)
        .Field("fillAmount", &Image::FillAmount)
        .Field("fillClockwise", &Image::FillClockwise)
        .Field("preserveAspect", &Image::PreserveAspect)
        .Field("alphaHitThreshold", &Image::AlphaHitThreshold)
        .Field("borderScale", &Image::BorderScale)
        .Field("shadowOffset", &Image::ShadowOffset)
        .Field("shadowColour", &Image::ShadowColour);
}

void Image::SetSprite(std::string_view name)
{
    const Sprite* sprite = SpriteLibrary::Main().Find(name);
    // Throws before anything is assigned, so an unknown name leaves the current sprite in place.
    if (!sprite)
        throw std::invalid_argument("(UI) unknown sprite \"" + std::string(name) + "\"");
    SpriteImage.Value = sprite;
}

void Image::SetFillAmount(float amount) { FillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Without a sprite the answer is negative, meaning no preference, which the canvas ignores when
// measuring.
float Image::PreferredWidth() { return SpriteImage ? SpriteImage->UnitSize().x : -1.0f; }

float Image::PreferredHeight(float /*width*/) { return SpriteImage ? SpriteImage->UnitSize().y : -1.0f; }

Render::UiRect Image::Fitted(const Render::UiRect& rect) const
{
    // Sliced and tiled images are meant to cover the whole rectangle, so the aspect setting does
    // not affect them.
    if (!PreserveAspect || !SpriteImage || Type == ImageType::Sliced || Type == ImageType::Tiled)
        return rect;
    const Math::Vec2 size = SpriteImage->UnitSize();
    if (size.x <= 0.0f || size.y <= 0.0f || rect.Width <= 0.0f || rect.Height <= 0.0f)
        return rect;
    const float aspect = size.x / size.y;
    // The rectangle is wider than the sprite, so the height decides and the rest is split left and
    // right. A 200×100 sprite in 300×100 is drawn 200 wide with 50 free on each side; in 200×200
    // the branch below makes it 100 high, 50 from the top.
    if (rect.Width / rect.Height > aspect) {
        const float w = rect.Height * aspect;
        return {rect.X + (rect.Width - w) * 0.5f, rect.Y, w, rect.Height};
    }
    const float h = rect.Width / aspect;
    return {rect.X, rect.Y + (rect.Height - h) * 0.5f, rect.Width, h};
}

void Image::DrawShape(DrawContext& context, const Render::UiRect& rect, const Math::Vec4& colour) const
{
    Render::UiBatcher& batch = context.Batch;
    if (!SpriteImage) {
        if (Type == ImageType::Filled) {
            // A plain bar: fill the solid block of the atlas.
            batch.DrawFilled(rect, context.Atlas, context.SolidUv, {FillMethod, FillOrigin, FillAmount, FillClockwise},
                             colour);
            return;
        }
        batch.DrawRect(rect, colour);
        return;
    }
    const Sprite& sprite = *SpriteImage.Value;
    // The sprite's region is in pixels of its own atlas, so the texture chosen here must also
    // supply the sizes that turn it into fractions.
    const Render::UiTexture& texture = sprite.Coverage ? context.Atlas : context.Pictures;
    const float du = 1.0f / static_cast<float>(std::max(1, texture.Width));
    const float dv = 1.0f / static_cast<float>(std::max(1, texture.Height));
    const Render::UiRect uv{static_cast<float>(sprite.Region.X) * du, static_cast<float>(sprite.Region.Y) * dv,
                            static_cast<float>(sprite.Region.Width) * du,
                            static_cast<float>(sprite.Region.Height) * dv};
    switch (Type) {
    case ImageType::Simple:
        batch.DrawImage(Fitted(rect), texture, uv, colour);
        break;
    case ImageType::Sliced:
        // The last argument is screen pixels per sprite pixel: at scale 1.5 with BorderScale 1 and
        // 2 pixels per unit it is 0.75. HitTest has to use the same factor.
        batch.DrawNineSlice(rect, texture, uv, sprite.Borders, colour,
                            context.Scale * BorderScale / sprite.PixelsPerUnit);
        break;
    case ImageType::Filled:
        batch.DrawFilled(Fitted(rect), texture, uv, {FillMethod, FillOrigin, FillAmount, FillClockwise}, colour);
        break;
    case ImageType::Tiled: {
        const Math::Vec2 tile = sprite.UnitSize() * context.Scale;
        // Tiles under one pixel are not drawn; a step of zero would keep the loops below from
        // ending.
        if (tile.x < 1.0f || tile.y < 1.0f)
            break;
        // Whole tiles are drawn and the clip cuts the last ones. In a rectangle 100 wide, tiles of
        // 40 start at 0, 40 and 80, and the third loses 20.
        batch.PushClip(rect);
        for (float y = rect.Y; y < rect.Bottom(); y += tile.y)
            for (float x = rect.X; x < rect.Right(); x += tile.x)
                batch.DrawImage({x, y, tile.x, tile.y}, texture, uv, colour);
        batch.PopClip();
        break;
    }
    }
}

void Image::Draw(DrawContext& context, const Render::UiRect& rect)
{
    if (ShadowColour.Value.a > 0.0f) {
        // The vertical offset is subtracted because it points up while screen pixels count down.
        const Render::UiRect shadow{rect.X + ShadowOffset.x * context.Scale, rect.Y - ShadowOffset.y * context.Scale,
                                    rect.Width, rect.Height};
        // Only the tint's alpha reaches the shadow, so it fades with the image but does not take
        // on its state colour.
        DrawShape(context, shadow, ShadowColour.Value * Math::Vec4(1.0f, 1.0f, 1.0f, Tint().a));
    }
    DrawShape(context, rect, DrawColour());
}

bool Image::HitTest(Math::Vec2 point, const Render::UiRect& rect) const
{
    // With no threshold or no sprite the whole rectangle counts as a hit.
    if (AlphaHitThreshold <= 0.0f || !SpriteImage)
        return true;
    const Sprite& sprite = *SpriteImage.Value;
    Render::UiRect shown = Fitted(rect);
    // The margins left by the aspect fit do not count. Passing this test also means that width and
    // height are above zero, as the divisions below need.
    if (point.x < shown.X || point.y < shown.Y || point.x >= shown.Right() || point.y >= shown.Bottom())
        return false;
    Math::Vec2 uv{(point.x - shown.X) / shown.Width, (point.y - shown.Y) / shown.Height};
    if (Type == ImageType::Sliced) {
        // Map through the nine-slice: borders keep their size on screen.
        const float scale = Rect().Scale() * BorderScale / sprite.PixelsPerUnit;
        // Turns a position into a fraction of the sprite: borders map one to one and only the
        // middle is stretched. With size 100, borders of 10 and a texture of 40, position 5 gives
        // 5 / 40 = 0.125, 50 gives (10 + 0.5 * 20) / 40 = 0.5, and 95 gives 35 / 40 = 0.875.
        const auto axis = [](float p, float size, float lo, float hi, float texture) {
            if (p < lo)
                return p / texture;
            if (p > size - hi)
                return (texture - (size - p)) / texture;
            // The small minimum avoids a division by zero when the borders use up the whole size.
            const float middle = std::max(size - lo - hi, 1e-3f);
            return (lo + (p - lo) / middle * std::max(texture - lo - hi, 0.0f)) / texture;
        };
        const float w = static_cast<float>(sprite.Region.Width);
        const float h = static_cast<float>(sprite.Region.Height);
        uv.x = axis((point.x - shown.X) / scale, shown.Width / scale, sprite.Borders.Left, sprite.Borders.Right, w);
        uv.y = axis((point.y - shown.Y) / scale, shown.Height / scale, sprite.Borders.Top, sprite.Borders.Bottom, h);
    }
    return sprite.AlphaAt(uv) >= AlphaHitThreshold;
}

} // namespace Engine::UI
