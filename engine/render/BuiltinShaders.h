#pragma once

#include <string>

namespace Engine {

// GLSL 330 sources of the built-in shaders.
class BuiltinShaders {
public:
    static std::string MeshVertex();
    // `lit` adds the directional and ambient light; `masked` cuts away texture v above _MaskPercent.
    static std::string MeshFragment(bool lit, bool masked);
    static std::string GeometryVertex();
    static std::string GeometryFragment();
};

}  // namespace Engine
