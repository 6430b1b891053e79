/*
 * Empties the frame's lists for refilling; screenSize and unscaledTime keep their values.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void FrameDrawList::Clear() {
    instances.clear();
    meshBatches.clear();
    jointMatrices.clear();
    vertices.clear();
    indices.clear();
    geometryBatches.clear();
    passes.clear();
}

}  // namespace Engine
