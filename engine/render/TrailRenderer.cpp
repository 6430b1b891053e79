/*
 * Records where a moving object has been and turns that path into a ribbon facing the camera
 * position. LateUpdate maintains a queue ordered by birth, oldest in front, and Collect walks it
 * from the back to build a strip that starts at the object. Age divided by the lifetime drives
 * colour, width and the texture coordinate alike. Enabling the component empties the queue, so no
 * ribbon joins the old place to the new one.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/DrawCollector.h"
#include "engine/render/LineStrip.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void TrailRenderer::OnEnable() {
    RendererComponent::OnEnable();
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time;
    // Birth order lets the loop stop at the first point still young enough. It runs before the
    // emitting test, so a trail that no longer emits still shrinks away.
    while (!points_.empty() && now - points_.front().born > static_cast<double>(time)) {
        points_.pop_front();
    }
    if (!emitting) {
        return;
    }
    const Vector3 position = transform()->position();
    // Distance is measured from the last dropped point, not the last frame, so slow movement adds
    // up: at 0.04 a frame and a spacing of 0.1, the third frame drops a point.
    if (points_.empty() || glm::distance(points_.back().position, position) >= minVertexDistance) {
        points_.push_back({position, now});
    }
}

Bounds TrailRenderer::bounds() const {
    // Starting at the object gives valid bounds even without points, and covers the head that
    // Collect adds.
    Vector3 low = transform()->position();
    Vector3 high = low;
    for (const TrailPoint& point : points_) {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    const Vector3 pad(std::max(startWidth, endWidth) * widthMultiplier * 0.5f);
    return Bounds::MinMax(low - pad, high + pad);
}

void TrailRenderer::Collect(DrawCollector& collector) {
    const Color tint = tintColor();
    // The lifetime test also protects the division by time below.
    if (points_.empty() || tint.a <= 0.0f || time <= 0.0f || !collector.IsVisible(bounds())) {
        return;
    }
    // The head is where the object is now; the rest run back to the oldest point.
    std::vector<LineStrip::Point> points;
    points.reserve(points_.size() + 1);
    const double now = Time::time;
    const auto add = [&](const Vector3& position, double born) {
        // With a lifetime of 0.5, a point 0.25 old gets t = 0.5, and the default widths 0.2 and 0
        // give 0.1 there. The clamp holds t at 1 for points older than the lifetime.
        const float t = std::clamp(static_cast<float>((now - born) / static_cast<double>(time)), 0.0f, 1.0f);
        LineStrip::Point point;
        point.position = position;
        point.width = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        point.color =
            (colorGradient ? colorGradient->Evaluate(t) : Color::Lerp(startColor, endColor, t)) * tint;
        point.u = t;
        points.push_back(point);
    };
    const Vector3 head = transform()->position();
    // Skipped when the newest point lies at the object already, which would make a segment of
    // almost no length.
    if (glm::distance(head, points_.back().position) > 1e-4f) {
        add(head, now);
    }
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
        add(it->position, it->born);
    }
    LineStrip::Build(points, false, collector.cameraPosition(), vertices_, indices_);
    collector.AddGeometry(tintTexture(), vertices_, indices_, *this);
}

}  // namespace Engine
