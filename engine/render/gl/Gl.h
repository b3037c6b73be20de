#pragma once
// The one include for OpenGL ES 3.0 in the renderer and the UI/text layers.
//
// libepoxy must come before any SDL GL header, so every GL user includes this
// file instead of <epoxy/gl.h> or <SDL_opengles2.h> directly. Only ES 3.0 entry
// points are used, even where Mesa hands back a 3.2 context: the phones we ship
// on guarantee 3.0 and nothing more.
//
// All GL calls happen on the main thread, with the window's context current.
#include <epoxy/gl.h>

#include <string_view>

namespace Engine::Render::Gl {

/// Logs and clears any pending GL errors, naming the call site; returns false
/// when there was one. Cheap enough for load paths, not meant for per-draw use.
bool CheckError(std::string_view where);

/// Whether a GL context is current on this thread (headless runs have none).
bool HasContext();

/// Whether the current context renders on the CPU (Mesa's llvmpipe or
/// softpipe, SwiftShader): such drivers want a few workarounds of their own
/// that would cost a real GPU its parallelism. Asks the driver once.
bool IsSoftwareRasteriser();

} // namespace Engine::Render::Gl
