#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasContent.h"

namespace Engine {

// Clips the graphics below it to its rect (a scissor rectangle in screen pixels, so the clip is exact
// only for unrotated rects); raycasts outside it miss them too. Nested masks intersect.
class RectMask2D : public Behaviour {
public:
    void OnEnable() override { CanvasContent::Changed(); }
    void OnDisable() override { CanvasContent::Changed(); }
};

}  // namespace Engine
