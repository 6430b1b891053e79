/*
 * Cuts a rect and its matching UV area into the quads or triangles of an image and adds them to a
 * mesh. Positions and UVs are cut in step, so a partial fill reveals part of the picture instead
 * of squeezing it. The radial fill is a triangle fan around a centre, built from points on the
 * rect's edge ordered by their progress along the sweep.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/ui/UIMesh.h"

namespace Engine {

namespace {

// Degrees per radian: dividing by it gives radians, multiplying gives degrees.
constexpr float kDegrees = 57.29578f;

Vector2 MapUV(const Rect& area, const Rect& uv, const Vector2& point) {
    const Vector2 t = (point - area.min()) / glm::max(area.size(), Vector2(1e-6f));
    return uv.min() + uv.size() * t;
}

// Where a ray from `center` leaves the rect.
Vector2 BoundaryPoint(const Rect& area, const Vector2& center, float degrees) {
    const Vector2 direction(std::cos(degrees / kDegrees), std::sin(degrees / kDegrees));
    float distance = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        // At 90 degrees rounding can leave a tiny negative x. From a centre on the left edge, that
        // edge would then be hit at distance 0 and pull the point back onto the centre.
        if (std::abs(direction[axis]) < 1e-6f) {
            continue;
        }
        const float edge = direction[axis] > 0.0f ? area.max()[axis] : area.min()[axis];
        // The nearer edge is the exit. From the corner of a 100 by 50 rect at 45 degrees, x allows
        // 141.4 and y 70.7, so the ray leaves at (50, 50).
        distance = std::min(distance, (edge - center[axis]) / direction[axis]);
    }
    return center + direction * std::max(distance, 0.0f);
}

// How far along the sweep an angle lies, in degrees from the start in the sweep's direction, [0, 360).
float SweepProgress(float degrees, float start, float sweep) {
    // For a clockwise sweep from 90, the angle 60 gives 30, while 120 gives -30, which wraps to
    // 330 and so falls late in the turn.
    const float along = sweep < 0.0f ? start - degrees : degrees - start;
    return along - 360.0f * std::floor(along / 360.0f);
}

}  // namespace

void ImageGeometry::Sliced(UIMesh& mesh, const Rect& area, const Rect& uv, Vector4 border,
                           const Vector4& uvBorder, bool fillCenter, const Color32& color) {
    for (int axis = 0; axis < 2; ++axis) {
        const float total = border[axis] + border[axis + 2];
        const float room = area.size()[axis];
        // Borders too big for the rect shrink in proportion: 30 + 30 in a room of 40 become 20 +
        // 20. The UV borders stay as they are, so the corners are squeezed, not cropped.
        if (total > room && total > 0.0f) {
            border[axis] *= room / total;
            border[axis + 2] *= room / total;
        }
    }
    const std::array<float, 4> xs = {area.xMin(), area.xMin() + border.x, area.xMax() - border.z,
                                     area.xMax()};
    const std::array<float, 4> ys = {area.yMin(), area.yMin() + border.y, area.yMax() - border.w,
                                     area.yMax()};
    const std::array<float, 4> us = {uv.xMin(), uv.xMin() + uvBorder.x, uv.xMax() - uvBorder.z, uv.xMax()};
    const std::array<float, 4> vs = {uv.yMin(), uv.yMin() + uvBorder.y, uv.yMax() - uvBorder.w, uv.yMax()};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            if (column == 1 && row == 1 && !fillCenter) {
                continue;
            }
            const Vector2 min(xs[column], ys[row]);
            const Vector2 max(xs[column + 1], ys[row + 1]);
            // Slices without area are dropped, such as the middle when the borders use up all the
            // room.
            if (max.x - min.x <= 0.0f || max.y - min.y <= 0.0f) {
                continue;
            }
            mesh.AddQuad(min, max, Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]), color);
        }
    }
}

void ImageGeometry::LinearFill(UIMesh& mesh, const Rect& area, const Rect& uv, int axis, bool fromEnd,
                               float amount, const Color32& color) {
    if (amount <= 0.0f) {
        return;
    }
    Vector2 min = area.min();
    Vector2 max = area.max();
    Vector2 uvMin = uv.min();
    Vector2 uvMax = uv.max();
    if (fromEnd) {
        // A quarter filled from the end of 0..200 keeps 150..200, and UVs 0.75..1 of a full 0..1
        // range.
        min[axis] = max[axis] - (max[axis] - min[axis]) * amount;
        uvMin[axis] = uvMax[axis] - (uvMax[axis] - uvMin[axis]) * amount;
    } else {
        max[axis] = min[axis] + (max[axis] - min[axis]) * amount;
        uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * amount;
    }
    mesh.AddQuad(min, max, Rect::MinMaxRect(uvMin.x, uvMin.y, uvMax.x, uvMax.y), color);
}

void ImageGeometry::RadialFill(UIMesh& mesh, const Rect& area, const Rect& uv, const Vector2& center,
                               float startDegrees, float sweepDegrees, const Color32& color) {
    if (sweepDegrees == 0.0f || area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    const float sweep = std::clamp(sweepDegrees, -360.0f, 360.0f);
    struct Point {
        float progress;
        Vector2 position;
    };
    // Both ends of the sweep are always on the outline, at progress 0 and at the sweep's full
    // length.
    std::vector<Point> outline = {{0.0f, BoundaryPoint(area, center, startDegrees)},
                                  {std::abs(sweep), BoundaryPoint(area, center, startDegrees + sweep)}};
    const std::array<Vector2, 4> corners = {area.min(), Vector2(area.xMin(), area.yMax()), area.max(),
                                            Vector2(area.xMax(), area.yMin())};
    // Corners inside the sweep must join the outline, or the fan would cut straight across them.
    // On a 100 by 100 rect about its bottom left, a sweep from 90 by -67.5 starts at (0, 100),
    // passes (100, 100) at progress 45 and ends near (100, 41.4).
    for (const Vector2& corner : corners) {
        const Vector2 offset = corner - center;
        // A corner lying on the centre has no direction to measure.
        if (glm::length(offset) < 1e-5f) {
            continue;
        }
        const float progress = SweepProgress(std::atan2(offset.y, offset.x) * kDegrees, startDegrees, sweep);
        // The margins leave out corners that coincide with an end point, which would add triangles
        // without area.
        if (progress > 1e-4f && progress < std::abs(sweep) - 1e-4f) {
            outline.push_back({progress, corner});
        }
    }
    // The corners come in a fixed order, but neighbouring fan triangles need points in sweep
    // order.
    std::sort(outline.begin(), outline.end(),
              [](const Point& a, const Point& b) { return a.progress < b.progress; });
    const std::uint32_t hub = mesh.AddVertex(center, MapUV(area, uv, center), color);
    std::uint32_t previous = mesh.AddVertex(outline[0].position, MapUV(area, uv, outline[0].position), color);
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const std::uint32_t next =
            mesh.AddVertex(outline[i].position, MapUV(area, uv, outline[i].position), color);
        // The vertex order follows the sweep, so clockwise and counter-clockwise fills wind in
        // opposite directions.
        mesh.AddTriangle(hub, previous, next);
        previous = next;
    }
}

Rect ImageGeometry::FitAspect(const Rect& area, float aspect, const Vector2& pivot) {
    if (aspect <= 0.0f || area.height <= 0.0f) {
        return area;
    }
    Rect fitted = area;
    // The aspect is width over height. A square sprite in a 200 by 100 area becomes 100 wide, and
    // a pivot of 0.5 moves it 50 to the right; a pivot of 0 keeps it at the left edge.
    if (aspect > area.width / area.height) {
        fitted.height = area.width / aspect;
        fitted.y += (area.height - fitted.height) * pivot.y;
    } else {
        fitted.width = area.height * aspect;
        fitted.x += (area.width - fitted.width) * pivot.x;
    }
    return fitted;
}

}  // namespace Engine
