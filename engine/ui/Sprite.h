#pragma once
// Engine::UI sprites — the pictures images show, by name ("Panel", "IconPause").
//
// Two kinds, both packed so that a screen needs a handful of draw calls:
//   - shape sprites (rounded panels, circles, icons from vector paths) are
//     coverage masks baked into the shared UI font's glyph atlas and drawn
//     tinted: panels, icons and labels then share one texture;
//   - picture sprites (PNGs under assets/) are packed into one RGBA atlas.
//
// The sheet assets/ui/Sprites.json lists them (type "SpriteSheet"):
//   {"type": "SpriteSheet", "sprites": [
//     {"name": "Panel", "shape": "RoundedRect", "size": [64, 64], "radius": 24},
//     {"name": "Circle", "shape": "Circle", "size": [128, 128]},
//     {"name": "IconPlay", "shape": "Icon", "size": [96, 96],
//      "elements": [{"kind": "Fill", "points": [[30, 20], [78, 48], [30, 76]]}]},
//     {"name": "Logo", "shape": "Png", "png": "ui/Pictures/Logo"}]}
// Sizes are sprite pixels; pixelsPerUnit (default 2) says how many of them
// make one canvas unit, so a 64-pixel panel corner of radius 24 is 12 units
// round on screen. Nine-slice borders default to the corner radius (plus the
// anti-aliasing pixel) for rounded rectangles.
//
// Screens name sprites in SpriteRef fields; an unknown name fails when the
// screen file is read, with the file and the field.
//
// The library: one per process (Main), main thread. Coverage sprites are
// baked into Font::SharedDefault()'s atlas, again if that font is replaced.
#include "engine/core/Asset.h"
#include "engine/core/data/PropertyTraits.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/ui2d/UiBatcher.h"
#include "engine/ui/SpriteShapes.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::Render {
class Font;
struct Image;
namespace Gl {
class Texture;
}
} // namespace Engine::Render

namespace Engine::UI {

enum class SpriteShape : std::uint8_t { RoundedRect, Circle, Icon, Png };

/// One sprite as the sheet describes it.
struct SpriteDesc {
    std::string Name;
    SpriteShape Shape = SpriteShape::RoundedRect;
    Math::Vec2 Size{64.0f, 64.0f};
    float Radius = 16.0f; ///< RoundedRect corner
    float Stroke = 0.0f;  ///< RoundedRect/Circle: outline only, this wide
    float Border = -1.0f; ///< nine-slice border in sprite pixels; -1: the corner (RoundedRect), none otherwise
    float PixelsPerUnit = 2.0f;
    std::vector<ShapeElement> Elements; ///< Icon
    std::string Png;                    ///< Png: resource path without ".png"
};

/// A sprite ready to draw.
struct Sprite {
    std::string Name;
    bool Coverage = true;       ///< in the font atlas (drawn tinted), else in the picture atlas
    Render::AtlasRegion Region; ///< atlas pixels
    Render::UiBorders Borders;  ///< nine-slice borders, sprite pixels
    float PixelsPerUnit = 2.0f;
    CoverageMask Alpha; ///< per-pixel opacity, for hit tests with a threshold

    /// Native size in canvas units.
    Math::Vec2 UnitSize() const
    {
        return {static_cast<float>(Region.Width) / PixelsPerUnit, static_cast<float>(Region.Height) / PixelsPerUnit};
    }
    /// Opacity 0..1 at a normalised point of the sprite (0, 0 top-left).
    float AlphaAt(Math::Vec2 uv) const;
};

/// The data asset of a sprite sheet file.
class SpriteSheet final : public Core::Asset {
public:
    std::vector<SpriteDesc> Sprites;
    static void Register(Core::TypeRegistry& types);
};

class SpriteLibrary {
public:
    /// The default sheet's resource path.
    static constexpr const char* c_defaultSheet = "ui/Sprites";

    static SpriteLibrary& Main();

    /// The sprite of that name (loads the default sheet first if nothing is loaded); nullptr when unknown.
    const Sprite* Find(std::string_view name);
    /// Bakes every sprite of a sheet (file is for messages); throws Core::DataError
    /// naming the file and the sprite's field for a sprite that cannot be made.
    void Add(const SpriteSheet& sheet, const std::string& file);
    /// Loads and adds a sheet by resource path; throws DataError when it is broken or missing.
    void LoadSheet(const std::string& path);
    /// Forgets every sprite (tests).
    void Clear();

    /// The texture picture sprites sample, uploaded when it changed; GL context current.
    Render::UiTexture PictureTexture();
    /// Frees the GL texture (before the GL context goes); made again on the next draw.
    void ReleaseTextures();

private:
    SpriteLibrary();
    ~SpriteLibrary();
    void Bake(Sprite& sprite, const SpriteDesc& desc, const std::string& file, std::size_t index);
    void CheckFont();

    std::unordered_map<std::string, std::unique_ptr<Sprite>> _sprites;
    std::vector<std::pair<SpriteDesc, std::string>> _descs; ///< for re-baking into a new font
    std::shared_ptr<Render::Font> _font;
    bool _triedDefault = false;

    // The picture atlas: shelf-packed RGBA pixels and their texture.
    std::unique_ptr<Render::Image> _pictures;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
    bool _picturesDirty = false;
    std::shared_ptr<Render::Gl::Texture> _pictureTexture;
};

/// A sprite field of a UI component: a name in the data file, checked when read.
struct SpriteRef {
    const Sprite* Value = nullptr;
    explicit operator bool() const { return Value != nullptr; }
    const Sprite* operator->() const { return Value; }
};

} // namespace Engine::UI

namespace Engine::Core {

template <>
struct PropertyTraits<UI::SpriteRef> {
    static std::string Expected() { return "a sprite name or null"; }
    static void Read(const Json& json, UI::SpriteRef& value, ReadContext& context);
};

} // namespace Engine::Core
