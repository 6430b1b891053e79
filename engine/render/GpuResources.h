#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Meshes and textures say here when they are freed, so the GL renderer can delete their buffers at
// the start of its next frame (the context may not be current when they die).
class GpuResources {
public:
    enum class Kind { Mesh, Texture };
    struct Entry {
        Kind kind;
        std::uint64_t id;
    };

    // Only a renderer holding GPU copies turns tracking on; otherwise releases are ignored.
    static void SetTracking(bool tracking);
    static void Released(Kind kind, std::uint64_t id);
    static std::vector<Entry> TakeReleased();
};

}  // namespace Engine
