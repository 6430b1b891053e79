/*
 * Turns a camera's transform and lens settings into matrices and converts points between world,
 * viewport and screen. Screen conversions go through viewport space and pixelRect, so target size
 * and viewport rect enter in one place. The way back to the world skips matrix inversion and
 * rebuilds the point from the lens settings, so both directions must change together. Enabled
 * cameras sit in RenderRegistry, which the static lookups read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Camera::~Camera() {
    // Also covers a camera destroyed without OnDisable, whose pointer would otherwise stay in the
    // registry.
    RenderRegistry::Remove(this);
}

void Camera::OnEnable() {
    RenderRegistry::Add(this);
}
void Camera::OnDisable() {
    RenderRegistry::Remove(this);
}

Camera* Camera::main() {
    for (Camera* camera : RenderRegistry::cameras()) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = RenderRegistry::cameras();
    // Sorting a local vector leaves the registry's order alone; the stable sort keeps that order
    // for cameras of equal depth.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const Vector2 screen =
        targetTexture ? Vector2(targetTexture->width(), targetTexture->height()) : Vector2(Window::size());
    // Clamping the edges rather than the size cuts off what hangs outside: edges -0.25 and 0.25 on
    // an 800-pixel width give 0 and 200.
    const Vector2 low = glm::clamp(rect.min(), Vector2(0.0f), Vector2(1.0f)) * screen;
    const Vector2 high = glm::clamp(rect.max(), Vector2(0.0f), Vector2(1.0f)) * screen;
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) {
        return aspectOverride_;
    }
    const Rect pixels = pixelRect();
    // A viewport without height gives 1, so the projection never divides by zero here.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* own = transform();
    // Built from position and rotation only, so the object's scale does not affect the view.
    const Matrix4x4 cameraToWorld =
        glm::translate(Matrix4x4(1.0f), own->position()) * glm::mat4_cast(own->rotation());
    // The flip comes after the inverse: a point 5 units ahead has z 5 in camera space and -5 in
    // eye space, as the glm projections expect.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect();
        return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 clip = viewProjectionMatrix() * Vector4(world, 1.0f);
    const Vector3 eye = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // An empty viewport divides by 1 instead of 0.
    const float width = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float height = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

Vector3 Camera::ViewportToCameraSpace(const Vector3& viewport) const {
    const Vector2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    if (orthographic) {
        return {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, viewport.z};
    }
    // The view widens with distance: at 60 degrees and z 10, half the height is tan(30) * 10,
    // about 5.77. At z 0 every viewport point falls on the camera itself.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
    return {ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* own = transform();
    return own->position() + own->rotation() * ViewportToCameraSpace(viewport);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane, not at the camera. Orthographic rays are parallel; perspective
// ones take their direction from a second point one unit deeper.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) {
        return {nearPoint, transform()->forward()};
    }
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace Engine
