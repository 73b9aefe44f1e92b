/*
 * Turns the compiler's type names into readable ones; the short form is cut from the full one.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"

namespace engine {

std::string FullTypeName(std::type_index type) {
    // The demangler allocates with `malloc`, hence `free`. When it fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return Replace(Replace(readable ? readable.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string ShortTypeName(std::type_index type) {
    std::string plain;
    int depth = 0;
    // Template arguments go first, because the last dot could lie inside them: "A.Box<B.C>"
    // becomes "A.Box", then "Box".
    for (const char c : FullTypeName(type)) {
        if (c == '<') ++depth;
        if (depth == 0) plain += c;
        if (c == '>') --depth;
    }
    return plain.substr(plain.rfind('.') + 1);
}

}  // namespace engine
