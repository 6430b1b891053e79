#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A request the asset database cannot serve: no record with that id, or one of another type.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
