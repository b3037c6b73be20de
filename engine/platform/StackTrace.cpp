/*
 * Collects the calling thread's return addresses, turns them into symbol lines and demangles the
 * C++ names in them. Where the execinfo.h check fails, the macro stays undefined and the trace is
 * an empty string, so the log can install the provider on every platform.
 */
#include "engine/platform/StackTrace.h"

#include "engine/core/Log.h"

#if defined(__linux__) && !defined(__ANDROID__) && __has_include(<execinfo.h>)
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#define GLACEMUT_HAS_BACKTRACE 1
#endif

namespace Engine::Platform::StackTrace {

#if defined(GLACEMUT_HAS_BACKTRACE)
namespace {

// "binary(mangled+0x1f) [0x...]" -> "binary(Demangled::Name()+0x1f) [0x...]".
std::string Demangle(const std::string& line)
{
    const std::size_t open = line.find('(');
    const std::size_t plus = line.find('+', open);
    // Without a '(' the search for '+' starts at npos and fails as well. A '+' directly after the
    // '(' means the frame has no symbol name, as in "app(+0x1f)".
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) {
        return line;
    }
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                std::free);
    if (status != 0 || !name) {
        return line;
    }
    return line.substr(0, open + 1) + name.get() + line.substr(plus);
}

} // namespace

std::string Current()
{
    constexpr int c_maxFrames = 64;
    void* frames[c_maxFrames];
    const int count = backtrace(frames, c_maxFrames);
    // One malloc block holds the pointers and the strings together, so only the array itself is
    // freed.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    if (!symbols) {
        return {};
    }
    std::string text;
    // Frame 0 is this function itself.
    for (int i = 1; i < count; ++i) {
        text += "  at " + Demangle(symbols.get()[i]) + "\n";
    }
    return text;
}
#else
std::string Current() { return {}; }
#endif

void InstallIntoLog() { Engine::Core::Log::SetStackTraceProvider(&Current); }

} // namespace Engine::Platform::StackTrace
