/*
 * Builds a short class name in two passes: the type's raw name is demangled where the C++ ABI
 * header is available, then the leading namespaces are cut off.
 */
#include "game/core/TypeName.h"

#include <cstdlib>
#include <memory>

#if defined(__GNUG__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace Game::Core {
namespace {

std::string Demangle(const char* mangled)
{
#if defined(__GNUG__) || defined(__clang__)
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter; returning a
    // std::string copies the text before the buffer goes.
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    if (status == 0 && text != nullptr) {
        return text.get();
    }
#endif
    return mangled;
}

// Cuts the namespaces off the outermost name only: the last "::" that is not
// inside template brackets.
std::string StripNamespaces(const std::string& name)
{
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            // "A::B<C::D>" gives "B<C::D>": the first "::" sets start to 3, while the inner one
            // sits at depth 1 and is skipped.
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

} // namespace

std::string TypeName(const std::type_info& type) { return StripNamespaces(Demangle(type.name())); }

} // namespace Game::Core
