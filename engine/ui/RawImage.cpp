/*
 * Draws a texture, or what a camera renders into its target texture, over the rectangle. Draw
 * picks the source afresh each time, with the camera's target ahead of the texture given to
 * SetTexture. The property reader at the end turns a path in the data into the loaded texture that
 * the "texture" setter passes on.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/render/ui2d/UiRenderer.h"

namespace Engine::UI {

void RawImage::Register(Core::TypeRegistry& types)
{
    types.Component<RawImage>("RawImage")
        .Field("colour", &RawImage::Colour)
        .Field("raycastTarget", &RawImage::RaycastTarget)
        .Field("uvRect", &RawImage::UvRect)
        .Field("camera", &RawImage::SourceCamera)
        .Setter<TextureRef>("texture", [](RawImage& image, TextureRef texture) { image.SetTexture(texture.Value); });
}

// Shares ownership of the texture. Null clears it: the preferred sizes become -1 and Draw has only
// the camera left as a source.
void RawImage::SetTexture(std::shared_ptr<Render::TextureSource> texture, bool flipRows)
{
    _texture = std::move(texture);
    _flip = flipRows;
}

// Two texture pixels count as one canvas unit, so a 256 px wide texture prefers 128; -1 means no
// preference.
float RawImage::PreferredWidth() { return _texture ? static_cast<float>(_texture->Width()) * 0.5f : -1.0f; }

float RawImage::PreferredHeight(float /*width*/)
{
    return _texture ? static_cast<float>(_texture->Height()) * 0.5f : -1.0f;
}

void RawImage::Draw(DrawContext& context, const Render::UiRect& rect)
{
    Render::TextureSource* source = _texture.get();
    bool flip = _flip;
    // A camera without a target texture is passed over, and the image falls back to its own
    // texture.
    if (Render::Camera* camera = SourceCamera.Get(); camera && camera->TargetTexture) {
        source = camera->TargetTexture.get();
        // A camera's target is drawn flipped whatever SetTexture was told.
        flip = true;
    }
    if (!source)
        return;
    const Render::Gl::Texture* texture = source->GlTexture();
    if (!texture)
        return;
    Render::UiRect uv{UvRect.x, UvRect.y, UvRect.z, UvRect.w};
    if (flip) {
        // Starts at the mirrored edge and runs backwards: y 0.25 with height 0.5 becomes Y 0.75
        // with height -0.5, so the same kind of band is read from 0.75 to 0.25.
        uv.Y = 1.0f - UvRect.y;
        uv.Height = -UvRect.w;
    }
    context.Batch.DrawImage(rect, Render::UiRenderer::Handle(*texture), uv, DrawColour());
}

} // namespace Engine::UI

namespace Engine::Core {

void PropertyTraits<UI::TextureRef>::Read(const Json& json, UI::TextureRef& value, ReadContext& context)
{
    if (!json.is_string())
        context.Expected(Expected(), json);
    const std::string path = json.get<std::string>();
    // The path is checked before any file is opened, and a refusal is reported with its reason.
    if (const auto refused = Resources::CheckPath(path))
        context.Fail(*refused);
    // Loader exceptions are turned into failures of the read context, like the other errors here;
    // value is assigned only once the load has succeeded.
    try {
        Render::Gl::TextureParams params;
        params.Mipmaps = false;
        value.Value = Render::Texture2D::Load(Resources::FileOf(path, ".png"), params);
    } catch (const std::exception& error) {
        context.Fail(error.what());
    }
}

} // namespace Engine::Core
