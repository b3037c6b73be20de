/*
 * Answers questions about the state of GL on the calling thread: pending errors, whether a context
 * is current, and whether drawing runs on the CPU.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_video.h>

#include <string>

namespace Engine::Render::Gl {

namespace {
const char* ErrorName(GLenum error)
{
    switch (error) {
    case GL_INVALID_ENUM:
        return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE:
        return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION:
        return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION:
        return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY:
        return "GL_OUT_OF_MEMORY";
    default:
        return "unknown GL error";
    }
}
} // namespace

bool CheckError(std::string_view where)
{
    bool clean = true;
    // Bounded: a lost context can report errors forever.
    for (int i = 0; i < 16; ++i) {
        // One call returns and clears a single error flag, so several pending errors take several
        // passes, each logged on its own line.
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        clean = false;
        Core::Log::Error("(render) " + std::string(ErrorName(error)) + " at " + std::string(where));
    }
    return clean;
}

bool HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

bool IsSoftwareRasteriser()
{
    // Worked out on the first call and kept for the life of the process, so that call must come
    // with a context current.
    static const bool software = [] {
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // A std::string must not be built from a null pointer, so a missing name is replaced
        // first.
        const std::string renderer = name != nullptr ? name : "";
        for (const char* cpu : {"llvmpipe", "softpipe", "SwiftShader"})
            if (renderer.find(cpu) != std::string::npos)
                return true;
        return false;
    }();
    return software;
}

} // namespace Engine::Render::Gl
