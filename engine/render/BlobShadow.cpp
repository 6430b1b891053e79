/*
 * Adds one flat, tinted quad to the camera's ground batch, centred heightOffset above the object.
 * Only the transform's position is read, so rotation and scale leave the spot unchanged.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawCollector.h"
#include "engine/render/GroundDecals.h"
#include "engine/scene/Transform.h"

namespace Engine {

Bounds BlobShadow::bounds() const {
    const Vector3 center = transform()->position() + Vector3(0.0f, heightOffset, 0.0f);
    return {center, Vector3(radius, 0.0f, radius)};
}

void BlobShadow::Collect(DrawCollector& collector) {
    // A zero or negative radius or alpha draws nothing.
    if (radius <= 0.0f || color.a <= 0.0f) {
        return;
    }
    const Vector3 center = transform()->position() + Vector3(0.0f, heightOffset, 0.0f);
    const Rect uv = GroundDecals::SpotUV();
    const Color32 tint(color);
    const GeometryVertex corners[4] = {
        {center + Vector3(-radius, 0.0f, -radius), uv.min(), tint},
        {center + Vector3(-radius, 0.0f, radius), {uv.xMin(), uv.yMax()}, tint},
        {center + Vector3(radius, 0.0f, radius), uv.max(), tint},
        {center + Vector3(radius, 0.0f, -radius), {uv.xMax(), uv.yMin()}, tint},
    };
    // Two triangles sharing the diagonal 0-2; AddGround shifts these local indices to the frame's
    // vertices.
    static constexpr std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    collector.AddGround(corners, 4, kQuad, 6);
}

}  // namespace Engine
