/*
 * Builds linked shader programs from source text and looks up their uniforms by name. Compile runs
 * CompileStage for each stage, links the two, and returns a ShaderProgram that owns the result; a
 * failure at either step throws with the driver's log. Ownership moves with the object, and a
 * program name of 0 means it owns nothing. Set writes to whichever program is in use, so Use must
 * be called first.
 */
#include "engine/render/gl/Shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace Engine::Render::Gl {

namespace {
// highp floats are mandatory in ES 3.0 fragment shaders, so they are safe as the
// default; mediump would band the fog and sky gradients on some phones.
constexpr std::string_view c_prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                                       "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

std::string InfoLog(GLuint object, bool isProgram)
{
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length includes the terminating null, which the loop below trims along with
    // trailing newlines. At least one byte is allocated even when the driver reports no log.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n'))
        log.pop_back();
    return log;
}

GLuint CompileStage(GLenum stage, std::string_view name, std::string_view source)
{
    const GLuint shader = glCreateShader(stage);
    // The prelude goes first because #version must precede all other code, so the sources passed
    // in must not carry their own.
    const GLchar* parts[2] = {c_prelude.data(), source.data()};
    // Explicit lengths are needed because a string_view need not end in a null.
    const GLint lengths[2] = {static_cast<GLint>(c_prelude.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader, 2, parts, lengths);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // Read before the delete, since the log goes away with the shader object.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + std::string(name) +
                                 "': " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " stage failed to compile: " + log);
    }
    return shader;
}
} // namespace

ShaderProgram::~ShaderProgram()
{
    if (_program != 0 && HasContext())
        glDeleteProgram(_program);
}

// Taking the name and leaving 0 behind means the source's destructor deletes nothing, so the
// program is deleted once.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : _program(std::exchange(other._program, 0)), _name(std::move(other._name)), _uniforms(std::move(other._uniforms))
{
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept
{
    // Without this test a self-move would delete the program and then keep its dead name.
    if (this != &other) {
        if (_program != 0)
            glDeleteProgram(_program);
        _program = std::exchange(other._program, 0);
        _name = std::move(other._name);
        _uniforms = std::move(other._uniforms);
    }
    return *this;
}

ShaderProgram ShaderProgram::Compile(std::string_view name, std::string_view vertexSource,
                                     std::string_view fragmentSource)
{
    const GLuint vs = CompileStage(GL_VERTEX_SHADER, name, vertexSource);
    GLuint fs = 0;
    // The vertex stage is a raw name with no owner, so a failing fragment stage would leak it
    // without this handler.
    try {
        fs = CompileStage(GL_FRAGMENT_SHADER, name, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // The program keeps the stages alive while attached; flag them for deletion now.
    glDeleteShader(vs);
    glDeleteShader(fs);
    // Stages that compile separately can still fail together, for example when a fragment input
    // has no matching vertex output.
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw std::runtime_error("shader '" + std::string(name) + "' failed to link: " + log);
    }
    ShaderProgram result;
    result._program = program;
    result._name = std::string(name);
    return result;
}

void ShaderProgram::Use() const { glUseProgram(_program); }

// Asks the driver once per name and remembers the answer. Locations are fixed once a program is
// linked, so entries do not go stale. A name that is not an active uniform yields -1, which is
// cached too; GL silently ignores writes to that location.
GLint ShaderProgram::Uniform(const std::string& name)
{
    const auto found = _uniforms.find(name);
    if (found != _uniforms.end())
        return found->second;
    const GLint location = glGetUniformLocation(_program, name.c_str());
    _uniforms.emplace(name, location);
    return location;
}

void ShaderProgram::Set(const std::string& name, const glm::mat4& m)
{
    // No transpose is needed, as glm stores matrices column by column, the order GL reads them in.
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}

} // namespace Engine::Render::Gl
