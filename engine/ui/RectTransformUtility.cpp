/*
 * Conversions between screen pixels and a rect's plane, with no state of their own. The central
 * step shoots a ray through the screen point and meets it with the rect's plane in world space;
 * the local-point query carries that hit into the rect's own space, and the containment test
 * compares it with the rect's edges. The other direction projects world points to pixels. A null
 * camera means world x and y already are pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Ray.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                const Vector2& screenPoint,
                                                                                const Camera* camera) {
    rect.SyncChain();
    const Transform& transform = *rect.transform();
    // Overlay units are pixels: the ray runs straight into the screen.
    const Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint, 0.0f))
                           : Ray{Vector3(screenPoint, -1.0f), Vector3(0.0f, 0.0f, 1.0f)};
    const Vector3& origin = ray.origin;
    const Vector3& direction = ray.direction;
    const Vector3 normal = transform.rotation() * Vector3(0.0f, 0.0f, 1.0f);
    // Close to zero when the ray runs along the plane, where the division below would blow up.
    const float facing = glm::dot(direction, normal);
    if (std::abs(facing) < 1e-6f) {
        return std::nullopt;
    }
    const float distance = glm::dot(transform.position() - origin, normal) / facing;
    // Without a camera a negative distance still counts: the ray starts at z -1, so an overlay
    // rect at z -5 is met at distance -4.
    if (camera && distance < 0.0f) {
        return std::nullopt;
    }
    return origin + direction * distance;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                const Vector2& screenPoint,
                                                                                const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) {
        return std::nullopt;
    }
    const Vector3 local = rect.transform()->InverseTransformPoint(*world);
    return Vector2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local) {
        return false;
    }
    // The comparison is made in local space, so a rotated or scaled rect is tested by its real
    // shape. Points exactly on an edge count as inside.
    const Rect area = rect.rect();
    return local->x >= area.xMin() && local->x <= area.xMax() && local->y >= area.yMin() &&
           local->y <= area.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) {
        return {world.x, world.y};
    }
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    // Inverted infinities let the first corner set both ends. The box is aligned to the screen, so
    // a 100 by 100 square turned by 45 degrees gives one about 141 wide.
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vector3& corner : rect.worldCorners()) {
        const Vector2 screen = WorldToScreenPoint(camera, corner);
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

}  // namespace Engine
