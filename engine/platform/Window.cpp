#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace Engine::Platform {
namespace {

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__) && !defined(__ANDROID__)
// Mesa unloads its driver when the context goes, before LeakSanitizer
// reports at exit; the driver's own small leaks then show as "unknown module"
// and no suppression can name them. Sanitizer builds keep the driver loaded.
void KeepGlDriverLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const char* name = info->dlpi_name;
            for (const char* part : {"_dri.so", "libgallium", "libEGL", "libGL"}) {
                if (name != nullptr && std::strstr(name, part) != nullptr) {
                    dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            }
            return 0;
        },
        nullptr);
}
#else
void KeepGlDriverLoaded() {}
#endif

} // namespace

Window::Window(const WindowSettings& settings)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // No stencil: nothing draws with one, and beside a 24-bit depth it made
    // every depth write keep its bits (Mountain at high, all cores: 6.60
    // against 6.29 ms a frame on Mesa's software rasteriser).
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    flags |= settings.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.Width,
                               settings.Height, flags);
    if (_window == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(_window);
        throw std::runtime_error("cannot create an OpenGL ES 3.0 context: " + reason);
    }
    SDL_GL_MakeCurrent(_window, _context);
    KeepGlDriverLoaded();
    // Vsync is a wish: drivers without it (offscreen) simply run unthrottled.
    SDL_GL_SetSwapInterval(settings.VSync ? 1 : 0);
}

Window::~Window()
{
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(_window, _context); }

PixelSize Window::Size() const
{
    PixelSize size;
    SDL_GetWindowSize(_window, &size.Width, &size.Height);
    return size;
}

PixelSize Window::DrawableSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.Width, &size.Height);
    return size;
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(_window, width, height); }

std::uint32_t Window::Id() const { return SDL_GetWindowID(_window); }

std::string Window::GlVersion() const
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return text != nullptr ? text : "";
}

} // namespace Engine::Platform
