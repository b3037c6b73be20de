#include "engine/render/ui2d/UiRenderer.h"

#include <cstddef>
#include <cstdint>

namespace Engine::Render {

namespace {
// UI pixels (origin top-left, Y down) to clip space.
constexpr const char* c_vertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aCoverage;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
out float vCoverage;
void main() {
    vUv = aUv;
    vColour = aColour;
    vCoverage = aCoverage;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Coverage textures (the glyph atlas) hold only alpha in their red channel;
// treating them as white lets text and solid quads share a draw with images.
constexpr const char* c_fragmentShader = R"(
in vec2 vUv;
in vec4 vColour;
in float vCoverage;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec4 texel = texture(uTexture, vUv);
    texel = mix(texel, vec4(1.0, 1.0, 1.0, texel.r), vCoverage);
    fragColour = texel * vColour;
}
)";
} // namespace

UiRenderer::UiRenderer()
    : _program(Gl::ShaderProgram::Compile("ui", c_vertexShader, c_fragmentShader)),
      _vertices(GL_ARRAY_BUFFER, GL_STREAM_DRAW),
      _indices(GL_ELEMENT_ARRAY_BUFFER, GL_STREAM_DRAW),
      _white(Gl::Texture::Solid(glm::vec4(1.0f)))
{
    _screenLocation = _program.Uniform("uScreen");
    _textureLocation = _program.Uniform("uTexture");
    _vertexArray.Bind();
    _vertices.Bind();
    _indices.Bind();
    constexpr std::size_t stride = sizeof(UiVertex);
    Gl::VertexArray::FloatAttribute(0, 2, stride, offsetof(UiVertex, Position));
    Gl::VertexArray::FloatAttribute(1, 2, stride, offsetof(UiVertex, Uv));
    Gl::VertexArray::FloatAttribute(2, 4, stride, offsetof(UiVertex, Colour), GL_UNSIGNED_BYTE, true);
    Gl::VertexArray::FloatAttribute(3, 1, stride, offsetof(UiVertex, Coverage), GL_UNSIGNED_BYTE, true);
    glBindVertexArray(0);
}

UiTexture UiRenderer::Handle(const Gl::Texture& texture)
{
    return {texture.Id(), texture.Width(), texture.Height(),
            texture.Params().PixelFormat == Gl::TextureParams::Format::R8};
}

int UiRenderer::Draw(const UiBatcher& batch, int width, int height)
{
    const auto& calls = batch.DrawCalls();
    if (calls.empty() || width <= 0 || height <= 0)
        return 0;
    // The index buffer's binding lives in the vertex array: bind ours before
    // uploading, or the upload would rebind someone else's.
    _vertexArray.Bind();
    _vertices.Upload(batch.Vertices().data(), batch.Vertices().size() * sizeof(UiVertex));
    _indices.Upload(batch.Indices().data(), batch.Indices().size() * sizeof(std::uint32_t));

    // The 3D pass keeps its own state; leave it as it was found.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean cull = glIsEnabled(GL_CULL_FACE);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glUniform2f(_screenLocation, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(_textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawCall& call : calls) {
        glBindTexture(GL_TEXTURE_2D, call.Texture.Id != 0 ? call.Texture.Id : _white->Id());
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(call.IndexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(call.FirstIndex) * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    if (depth)
        glEnable(GL_DEPTH_TEST);
    if (cull)
        glEnable(GL_CULL_FACE);
    if (!blend)
        glDisable(GL_BLEND);
    return static_cast<int>(calls.size());
}

} // namespace Engine::Render
