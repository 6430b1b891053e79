#pragma once

#include "engine/math/Types.h"

namespace Engine {

// An axis-aligned rectangle given by its corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float left, float bottom, float w, float h) : x(left), y(bottom), width(w), height(h) {}
    Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax);

    float xMin() const { return width < 0.0f ? x + width : x; }
    float xMax() const { return width < 0.0f ? x : x + width; }
    float yMin() const { return height < 0.0f ? y + height : y; }
    float yMax() const { return height < 0.0f ? y : y + height; }
    Vector2 min() const { return Vector2(xMin(), yMin()); }
    Vector2 max() const { return Vector2(xMax(), yMax()); }
    Vector2 position() const { return Vector2(x, y); }
    Vector2 size() const { return Vector2(width, height); }
    Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }

    // Min edges are inside, max edges outside, so neighbouring rectangles never both contain a point.
    bool Contains(const Vector2& point) const;
    // True when the two share some area (touching edges do not count).
    bool Overlaps(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
