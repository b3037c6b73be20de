#pragma once
// Engine::Render::Gl::ShaderProgram — a linked GLSL ES "300 es" program.
//
// Owned by whoever compiles it (the renderer, the UI batcher, the text layer);
// move-only, deletes its GL program when destroyed. Uniform locations are
// looked up once by name and cached, so per-draw code pays no string lookups
// after the first frame. Main thread, context current.
#include "engine/render/gl/Gl.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

namespace Engine::Render::Gl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links both stages. The sources start after the version line,
    /// which is added here ("#version 300 es" plus default precisions), so every
    /// shader of the game is ES 3.0 by construction. `name` appears in errors.
    /// Throws std::runtime_error carrying the driver's log on failure.
    static ShaderProgram Compile(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    /// Makes this the current program.
    void Use() const;
    /// The GL program name; 0 when empty.
    GLuint Id() const { return _program; }
    /// Whether a program was compiled into this object.
    explicit operator bool() const { return _program != 0; }

    /// The location of a uniform, -1 when the program has none of that name
    /// (the driver may drop unused uniforms; setting -1 is a no-op in GL).
    GLint Uniform(const std::string& name);

    // --- Setters for the current program (call Use() first) ---------------
    /// Sets an int or sampler uniform.
    void Set(const std::string& name, int value) { glUniform1i(Uniform(name), value); }
    /// Sets a float uniform.
    void Set(const std::string& name, float value) { glUniform1f(Uniform(name), value); }
    /// Sets a vec2 uniform.
    void Set(const std::string& name, const glm::vec2& v) { glUniform2f(Uniform(name), v.x, v.y); }
    /// Sets a vec3 uniform.
    void Set(const std::string& name, const glm::vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
    /// Sets a vec4 uniform.
    void Set(const std::string& name, const glm::vec4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
    /// Sets a mat4 uniform.
    void Set(const std::string& name, const glm::mat4& m);

private:
    GLuint _program = 0;
    std::string _name;
    std::unordered_map<std::string, GLint> _uniforms;
};

} // namespace Engine::Render::Gl
