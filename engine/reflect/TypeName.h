#pragma once

#include <string>
#include <typeindex>

namespace Engine {

// The readable C++ name of a type ("Lumaris::InitModule"), for messages.
std::string TypeName(std::type_index type);

}  // namespace Engine
