/*
 * Each setter stores its value and raises the version even when the value is the same, so a caller
 * that sets one every frame makes the material look changed every frame.
 */
#include "engine/render/Material.h"

#include <utility>

namespace Engine::Render {

Material::Material(std::string name) : _name(std::move(name)) {}

std::shared_ptr<Material> Material::CreateInstance() const
{
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    // The copy counts from 1 again, so a version means something only together with the material
    // it came from; the texture pointer is still shared.
    copy->_version = 1;
    return copy;
}

void Material::SetColour(const glm::vec4& colour)
{
    _colour = colour;
    ++_version;
}

void Material::SetMainTexture(std::shared_ptr<TextureSource> texture)
{
    _mainTexture = std::move(texture);
    ++_version;
}

void Material::SetTextureScale(const glm::vec2& scale)
{
    _textureScale = scale;
    ++_version;
}

void Material::SetTextureOffset(const glm::vec2& offset)
{
    _textureOffset = offset;
    ++_version;
}

void Material::SetShading(Shading shading)
{
    _shading = shading;
    ++_version;
}

void Material::SetBlend(BlendMode blend)
{
    _blend = blend;
    ++_version;
}

void Material::SetUnlit(bool unlit)
{
    _unlit = unlit;
    ++_version;
}

} // namespace Engine::Render
