#pragma once
// Engine::UI::Image — shows a sprite (or a plain rectangle without one),
// tinted by its colour:
//   Simple  the whole sprite stretched over the rectangle (preserveAspect keeps its shape);
//   Sliced  nine-slice: the sprite's borders keep their size (panels, buttons);
//   Filled  shown up to fillAmount, horizontally or radially (bars, timers);
//   Tiled   the sprite repeated at its native size (patterns).
// An optional drop shadow draws the same shape offset below it, which gives
// buttons and panels their lifted look without a second object.
//
// alphaHitThreshold > 0 makes pointers pass through where the sprite's
// opacity under them is below it (round buttons are round to fingers too).
//
// Main thread only.
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine::UI {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled, Tiled };

class Image final : public Graphic {
public:
    SpriteRef SpriteImage;
    ImageType Type = ImageType::Simple;
    Render::UiFillMethod FillMethod = Render::UiFillMethod::Horizontal;
    Render::UiFillOrigin FillOrigin = Render::UiFillOrigin::Left;
    float FillAmount = 1.0f;
    bool FillClockwise = true;
    bool PreserveAspect = false;
    float AlphaHitThreshold = 0.0f;
    /// Scales the sliced borders (1: the sprite's own, in canvas units).
    float BorderScale = 1.0f;
    Math::Vec2 ShadowOffset{0.0f, -6.0f};       ///< canvas units, Y up
    ThemeColour ShadowColour{Math::Vec4(0.0f)}; ///< transparent: no shadow

    static void Register(Core::TypeRegistry& types);

    /// Names a sprite of the library; throws std::invalid_argument for an unknown name.
    void SetSprite(std::string_view name);
    void SetFillAmount(float amount);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawContext& context, const Render::UiRect& rect) override;
    bool HitTest(Math::Vec2 point, const Render::UiRect& rect) const override;

private:
    void DrawShape(DrawContext& context, const Render::UiRect& rect, const Math::Vec4& colour) const;
    Render::UiRect Fitted(const Render::UiRect& rect) const;
};

} // namespace Engine::UI
