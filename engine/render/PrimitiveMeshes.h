#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

// Builds the geometry of the generated primitives.
class PrimitiveMeshes {
public:
    static void Build(PrimitiveType type, Mesh& mesh);
};

}  // namespace Engine
