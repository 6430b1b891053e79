/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name on failure.
 */
#include "engine/reflect/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string TypeName(std::type_index type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    // The name is copied by now, and freeing null does nothing.
    std::free(readable);
    return name;
}

}  // namespace Engine
