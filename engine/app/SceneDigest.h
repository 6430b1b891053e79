#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// A hash of the state of every loaded scene (object names, active flags, local poses, in order), so
// two runs can be compared.
class SceneDigest {
public:
    static std::uint64_t Compute();
    static std::string ToHex(std::uint64_t digest);
};

}  // namespace Engine
