#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace Engine {

class UIMesh;

// The meshes of an image: `area` is the rect drawn and `uv` the sprite's texture rect mapped onto it.
class ImageGeometry {
public:
    // `border` (left, bottom, right, top) in rect units and `uvBorder` in texture units; borders longer
    // than the rect together are shrunk in proportion. The centre cell is left out unless fillCenter.
    static void Sliced(UIMesh& mesh, const Rect& area, const Rect& uv, Vector4 border,
                       const Vector4& uvBorder, bool fillCenter, const Color32& color);
    // Shrinks the quad along one axis towards its start edge: axis 0 from the left (or the right when
    // fromEnd), axis 1 from the bottom (or the top).
    static void LinearFill(UIMesh& mesh, const Rect& area, const Rect& uv, int axis, bool fromEnd,
                           float amount, const Color32& color);
    // The part of the rect swept from `startDegrees` by `sweepDegrees` (negative runs clockwise) around
    // `center`, as a triangle fan.
    static void RadialFill(UIMesh& mesh, const Rect& area, const Rect& uv, const Vector2& center,
                           float startDegrees, float sweepDegrees, const Color32& color);
    // The largest rect of the given aspect (width / height) inside `area`, kept at the pivot.
    static Rect FitAspect(const Rect& area, float aspect, const Vector2& pivot);
};

}  // namespace Engine
