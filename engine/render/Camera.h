#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/render/Ray.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };
IRONPACT_ENUM(CameraClearFlags, SolidColor, Depth, Nothing)

// Draws the scene from its transform, looking along +Z. Screen points are in pixels from the bottom-left
// corner of the screen, with z the distance in front of the camera in world units; viewport points run
// 0..1 over the camera's rect.
class Camera : public Behaviour {
public:
    Camera() = default;
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras in drawing order (lower depth first), render-texture cameras included.
    static std::vector<Camera*> allCameras();

    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;                 // cameras draw in increasing depth
    int cullingMask = -1;               // layers drawn
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport
    // Draws into this texture instead of the screen (rect and pixel sizes are then the texture's), and
    // only in frames where something shows the texture.
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height of the viewport unless set; ResetAspect goes back to that.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 worldToCameraMatrix() const;  // right-handed eye space, looking down -Z
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Point in camera space (x right, y up, z forward) for a viewport point.
    Vector3 ViewportToCameraSpace(const Vector3& viewport) const;

    float aspectOverride_ = 0.0f;
};

}  // namespace Engine
