#pragma once
// Engine::Platform::StackTrace — the current call stack as text, for error
// logs ("(career) EXC " + message + newline + stack trace). Installed into
// Engine::Core::Log by the game executable, so core and game code ask
// Log::CurrentStackTrace() without knowing the platform.
//
// On desktop Linux frames come from glibc's backtrace; where the C library
// has none (Android's older releases) the trace is empty. Any thread.
#include <string>

namespace Engine::Platform::StackTrace {

/// The calling thread's stack, innermost frame first, one frame a line.
std::string Current();
/// Makes Log::CurrentStackTrace use Current().
void InstallIntoLog();

} // namespace Engine::Platform::StackTrace
