#pragma once
// Engine::UI::RawImage — shows a whole texture rather than a sprite: a PNG
// of its own (repeating, so uvRect can scroll a pattern endlessly, like the
// start screen's background), a camera's render texture (the shop's live
// previews), or any texture set from code. uvRect is [x, y, width, height]
// in texture units; values beyond 0..1 repeat the texture.
//
// Each raw image is a texture of its own, so it costs a draw call: use
// sprites for everything that can be one.
//
// Main thread only.
#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::Render {
class Camera;
class TextureSource;
} // namespace Engine::Render

namespace Engine::UI {

class RawImage final : public Graphic {
public:
    /// [x, y, width, height] of the texture shown, in texture units (y from the top).
    Math::Vec4 UvRect{0.0f, 0.0f, 1.0f, 1.0f};
    /// A camera whose render texture is shown (rows flipped, as render textures are stored).
    Core::Handle<Render::Camera> SourceCamera;

    static void Register(Core::TypeRegistry& types);

    void SetTexture(std::shared_ptr<Render::TextureSource> texture, bool flipRows = false);
    Render::TextureSource* Texture() const { return _texture.get(); }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawContext& context, const Render::UiRect& rect) override;

private:
    std::shared_ptr<Render::TextureSource> _texture;
    bool _flip = false;
};

/// A PNG field of a raw image: a resource path, loaded (and checked) when read.
struct TextureRef {
    std::shared_ptr<Render::TextureSource> Value;
};

} // namespace Engine::UI

namespace Engine::Core {
template <>
struct PropertyTraits<UI::TextureRef> {
    static std::string Expected() { return "a PNG resource path"; }
    static void Read(const Json& json, UI::TextureRef& value, ReadContext& context);
};
} // namespace Engine::Core
