/*
 * Gathers coloured line segments on the CPU and draws them all in one call with a small shader of
 * its own. Add appends to a vertex list; the drawer uploads that list on each Draw, so lines may
 * change freely between draws. The drawer makes GL objects in its constructor and therefore needs
 * a current context.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/StreamVertex.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

namespace Engine::Render {

namespace {

// The shader lives with its only user: a debug view should not grow the
// renderer's program table.
constexpr const char* c_lineVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
uniform mat4 u_viewProjection;
out vec4 v_colour;
void main() {
    v_colour = a_colour;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr const char* c_lineFragment = R"(
in vec4 v_colour;
out vec4 o_colour;
void main() {
    o_colour = v_colour;
}
)";

} // namespace

void DebugLines::Add(const Math::Vec3& from, const Math::Vec3& to, const Math::Vec3& colour)
{
    const std::uint32_t packed = StreamVertex::Pack(Math::Vec4(colour, 1.0f));
    // Two vertices per segment, in order, because GL_LINES pairs them up; an odd count would break
    // the pairing.
    _vertices.push_back({from, packed});
    _vertices.push_back({to, packed});
}

DebugLineDrawer::DebugLineDrawer() : _program(Gl::ShaderProgram::Compile("debug lines", c_lineVertex, c_lineFragment))
{
    _viewProjection = _program.Uniform("u_viewProjection");
    // The vertex array comes first, then the buffer: the attribute calls record the bound buffer
    // into the bound array.
    _vao.Bind();
    _vertices.Bind();
    Gl::VertexArray::FloatAttribute(0, 3, sizeof(LineVertex), offsetof(LineVertex, Position));
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    Gl::VertexArray::FloatAttribute(1, 4, sizeof(LineVertex), offsetof(LineVertex, Colour), GL_UNSIGNED_BYTE, true);
    glBindVertexArray(0);
}

int DebugLineDrawer::Draw(const DebugLines& lines, const Math::Mat4& viewProjection)
{
    // The result is the number of draw calls made; an empty list touches no GL state.
    if (lines.Empty())
        return 0;
    const std::vector<LineVertex>& vertices = lines.Vertices();
    _vao.Bind();
    _vertices.Upload(vertices.data(), vertices.size() * sizeof(LineVertex));
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    // Without the depth test, lines show through geometry in front of them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    // Depth writes and the depth test are switched back on for later drawing. Blending stays off,
    // so a pass that needs it must enable it.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    return 1;
}

} // namespace Engine::Render
