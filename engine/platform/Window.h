#pragma once
// Engine::Platform::Window — the game's one SDL window with its OpenGL ES 3.0
// context (through libepoxy).
//
// Created on the main thread after Platform(withVideo = true); all calls are
// made on that thread, which also owns the GL context. Works under the
// `offscreen` video driver (EGL, no X server), where SwapBuffers does not
// wait for a display, so frame-exact tests call glFinish themselves.
#include <epoxy/gl.h> // before any SDL GL header: epoxy replaces the GL declarations

#include <cstdint>
#include <string>

struct SDL_Window;

namespace Engine::Platform {

/// How the window is made.
struct WindowSettings {
    std::string Title = "Glacemut";
    int Width = 1280;
    int Height = 720;
    bool Resizable = true;
    bool VSync = true;
    bool Hidden = false; ///< For tests that render without showing anything.
};

/// Size in pixels.
struct PixelSize {
    int Width = 0;
    int Height = 0;
};

class Window {
public:
    /// Opens the window and its GL ES 3.0 context and makes it current.
    /// Throws std::runtime_error naming what failed.
    explicit Window(const WindowSettings& settings = {});
    /// Destroys the context and the window.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- Frame ------------------------------------------------------------
    /// Shows the frame drawn since the last call.
    void SwapBuffers();
    /// Makes this window's GL context current on the calling thread.
    void MakeCurrent();

    // --- Size -------------------------------------------------------------
    /// The window size in screen coordinates.
    PixelSize Size() const;
    /// The size of the GL drawable in pixels (differs from Size on high-DPI screens).
    PixelSize DrawableSize() const;
    /// Resizes the window.
    void SetSize(int width, int height);

    // --- Identity ---------------------------------------------------------
    /// SDL's id of the window, as found in window events.
    std::uint32_t Id() const;
    /// The SDL window, for modules that need SDL directly (input, text).
    SDL_Window* Native() const { return _window; }
    /// The GL version string the driver reports.
    std::string GlVersion() const;

private:
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine::Platform
