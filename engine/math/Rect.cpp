/*
 * Builds a rectangle from its edges and tests points and overlaps through the ordered edges, so a
 * negative width or height gives the same answers.
 */
#include "engine/math/Rect.h"

namespace Engine {

Rect Rect::MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

}  // namespace Engine
