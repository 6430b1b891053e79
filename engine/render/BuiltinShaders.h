#pragma once

#include <string>

#include "engine/render/Material.h"

namespace Engine {

// GLSL 330 sources of the built-in shaders.
class BuiltinShaders {
public:
    static std::string MeshVertex();
    // `lit` adds the directional and ambient light; `masked` cuts away texture v above _MaskPercent.
    static std::string MeshFragment(bool lit, bool masked);
    static std::string GeometryVertex();
    // The plain textured fragment, or the UI material shader of `kind` (DotsPattern, Grayscale).
    static std::string GeometryFragment(ShaderKind kind);
};

}  // namespace Engine
