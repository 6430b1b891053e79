#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A model file that cannot be used: the message names the file and what is wrong with it.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
