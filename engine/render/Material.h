#pragma once
// Engine::Render::Material — how a surface looks: a colour, an optional main
// texture (tiled and offset), flat or smooth shading, opaque or transparent.
//
// Materials are shared by value-semantics handles (std::shared_ptr). A mesh
// renderer draws with a shared material until someone asks it for its own
// instance (MeshRenderer::GetMaterial), a copy that can be changed — the main
// texture swapped for an outfit print — without touching the other renderers.
// The Version grows with every change, so the renderer re-bakes merged static
// geometry only when something it baked has changed.
//
// Main thread; no GL here.
#include "engine/render/texture/Texture2D.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render {

enum class Shading : std::uint8_t {
    Smooth, ///< Normals interpolated across faces.
    Flat,   ///< One normal per face, the low-poly look of trees and rocks.
};

enum class BlendMode : std::uint8_t {
    Opaque,
    Transparent, ///< Alpha blended, drawn after opaque geometry, far to near.
    Additive,    ///< Added light: sparks, glows.
};

class Material {
public:
    explicit Material(std::string name = "Material");

    /// A copy with the same settings, its own identity and " (Instance)" added to the name.
    std::shared_ptr<Material> CreateInstance() const;

    const std::string& Name() const { return _name; }

    /// Base colour, multiplied with the texture and the vertex colours.
    const glm::vec4& Colour() const { return _colour; }
    void SetColour(const glm::vec4& colour);

    /// The main texture; nullptr draws the colour alone.
    const std::shared_ptr<TextureSource>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<TextureSource> texture);

    /// Texture repeats across the uv range, and its shift.
    const glm::vec2& TextureScale() const { return _textureScale; }
    const glm::vec2& TextureOffset() const { return _textureOffset; }
    void SetTextureScale(const glm::vec2& scale);
    void SetTextureOffset(const glm::vec2& offset);

    Shading GetShading() const { return _shading; }
    void SetShading(Shading shading);

    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend);
    /// Whether the material is drawn blended (after the opaque pass).
    bool IsBlended() const { return _blend != BlendMode::Opaque; }

    /// Unlit materials ignore the sun and the ambient light (UI-like signs, glows).
    bool Unlit() const { return _unlit; }
    void SetUnlit(bool unlit);

    /// Grows on every change.
    std::uint64_t Version() const { return _version; }

private:
    std::string _name;
    glm::vec4 _colour{1.0f};
    std::shared_ptr<TextureSource> _mainTexture;
    glm::vec2 _textureScale{1.0f};
    glm::vec2 _textureOffset{0.0f};
    Shading _shading = Shading::Smooth;
    BlendMode _blend = BlendMode::Opaque;
    bool _unlit = false;
    std::uint64_t _version = 1;
};

} // namespace Engine::Render
