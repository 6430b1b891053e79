#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A stream that is not the expected object graph: damaged, cut off, or of another shape.
class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
