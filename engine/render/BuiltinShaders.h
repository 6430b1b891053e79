#pragma once

#include <string>

#include "engine/render/Material.h"

namespace Engine {

// GLSL 330 sources of the built-in shaders.
class BuiltinShaders {
public:
    // Skinned: positions and normals blended from up to four joint matrices (world space) at locations
    // 11 (joints) and 12 (weights); the instance model matrix is not applied.
    static std::string MeshVertex(bool skinned = false);
    // `lit` adds the directional and ambient light; `masked` cuts away texture v above _MaskPercent.
    static std::string MeshFragment(bool lit, bool masked);
    static std::string GeometryVertex();
    // The plain textured fragment, or the UI material shader of `kind` (DotsPattern, Grayscale).
    static std::string GeometryFragment(ShaderKind kind);
};

}  // namespace Engine
