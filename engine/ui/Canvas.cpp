/*
 * Fits a root canvas to the screen or camera view, lays out and collects its tree, and draws
 * layers from the result. A nested canvas finds its root by walking up the transforms and hands
 * its updates to it, so the frame numbers and the change stamp are kept on the root. Enabling puts
 * a canvas in a shared list, which ForceUpdateCanvases walks, and in RenderRegistry; disabling
 * takes it out of both. DrawLayer keeps an update made earlier in the frame only while its stamp
 * still matches.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/CanvasRenderPass.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// A local static is built on first use, so the list exists whenever the first canvas registers.
std::vector<Canvas*>& Registered() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The search starts at the parent because Nearest also looks at the node it is given and would
// find this canvas itself.
Canvas* ParentCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.transform()->parent();
    return parent ? Canvas::Nearest(*parent) : nullptr;
}

// Writes only what differs, so driving a root that already fits calls no setter.
void SetWorldPose(Transform& transform, const Vector3& position, const Quaternion& rotation, float scale) {
    if (transform.position() != position) {
        transform.SetPosition(position);
    }
    if (transform.rotation() != rotation) {
        transform.SetRotation(rotation);
    }
    if (transform.localScale() != Vector3(scale)) {
        transform.SetLocalScale(Vector3(scale));
    }
}

}  // namespace

// Covers a canvas destroyed while still registered; after an earlier disable, registered_ is false
// and this does nothing.
Canvas::~Canvas() {
    OnDisable();
}

void Canvas::OnEnable() {
    if (!RectTransform::Of(*gameObject())) {
        gameObject()->AddComponent<RectTransform>();
    }
    if (!registered_) {
        registered_ = true;
        Registered().push_back(this);
        RenderRegistry::Add(this);
    }
    // Gives a root its size at once, so the rect can be read before the first update.
    if (isRootCanvas()) {
        DriveRootRect();
    }
}

void Canvas::OnDisable() {
    if (registered_) {
        registered_ = false;
        std::erase(Registered(), this);
        RenderRegistry::Remove(this);
    }
}

// An object with a rect answers from the rect's parts; without one, the component has to be looked
// up.
Canvas* Canvas::On(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    return rect ? rect->parts().canvas : object.GetComponent<Canvas>();
}

Canvas* Canvas::Nearest(const Transform& node) {
    for (const Transform* at = &node; at; at = at->parent()) {
        if (Canvas* canvas = On(*at->gameObject())) {
            return canvas;
        }
    }
    return nullptr;
}

const std::vector<Canvas*>& Canvas::allCanvases() {
    return Registered();
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(*gameObject());
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* top = this;
    while (const Canvas* parent = ParentCanvas(*top)) {
        top = parent;
    }
    return const_cast<Canvas*>(top);
}

bool Canvas::DrawsOwnLayer() const {
    return overrideSorting || isRootCanvas();
}

// The loop ends at the root at the latest, since a root draws its own layer, so ParentCanvas is
// not null here.
const Canvas* Canvas::layerCanvas() const {
    const Canvas* at = this;
    while (!at->DrawsOwnLayer()) {
        at = ParentCanvas(*at);
    }
    return at;
}

Canvas::RenderMode Canvas::effectiveRenderMode() const {
    return rootCanvas()->renderMode;
}

int Canvas::effectiveSortingOrder() const {
    return layerCanvas()->sortingOrder;
}

bool Canvas::isShown() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    for (const Canvas* parent = ParentCanvas(*this); parent; parent = ParentCanvas(*parent)) {
        if (!parent->enabled()) {
            return false;
        }
    }
    return true;
}

// May be null in the camera modes too: ScreenSpaceCamera has no fallback when worldCamera is
// unset, while WorldSpace falls back to the main camera.
const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera.Get();
        case RenderMode::WorldSpace:
            return root->worldCamera ? root->worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::ScreenSize() const {
    const Camera* camera = eventCamera();
    if (camera && renderMode == RenderMode::ScreenSpaceCamera) {
        return camera->pixelRect().size();
    }
    return Vector2(Window::size());
}

float Canvas::effectiveScaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(root->ScreenSize()) : root->scaleFactor;
}

// Sizes the rect in canvas units and scales it back up to pixels. With a 1920x1080 overlay and
// scale 2, sizeDelta becomes 960x540 and the pose is (960, 540, 0) at scale 2, which spans exactly
// 0 to 1920 by 0 to 1080. The pivot must be central because the position set below is the centre
// of the view. World-space roots keep the rect they were given.
void Canvas::DriveRootRect() {
    if (renderMode == RenderMode::WorldSpace) {
        return;
    }
    RectTransform& rect = *rectTransform();
    const Vector2 pixels = ScreenSize();
    // The floor keeps a zero or negative scale factor from reaching the divisions below.
    const float scale = std::max(effectiveScaleFactor(), 1e-6f);
    if (rect.pivot() != Vector2(0.5f)) {
        rect.SetPivot(Vector2(0.5f));
    }
    if (rect.sizeDelta() != pixels / scale) {
        rect.SetSizeDelta(pixels / scale);
    }
    const Camera* camera = eventCamera();
    // A camera-space canvas without a camera is placed like an overlay.
    if (renderMode == RenderMode::ScreenSpaceOverlay || !camera) {
        SetWorldPose(*transform(), Vector3(pixels * 0.5f, 0.0f), kIdentityRotation, scale);
        return;
    }
    // The plane at planeDistance in front of the camera, scaled so the rect fills the view exactly.
    const Transform& eye = *camera->transform();
    const float viewHeight = camera->orthographic
                                 ? camera->orthographicSize * 2.0f
                                 : 2.0f * planeDistance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // World units for one screen pixel at the plane. An orthographicSize of 5 over 1000 pixels
    // gives 10 / 1000 = 0.01; at scale 2 the rect is 500 units high and 500 * 0.02 fills the 10
    // again.
    const float unitsPerPixel = pixels.y > 0.0f ? viewHeight / pixels.y : 0.0f;
    SetWorldPose(*transform(), eye.position() + eye.forward() * planeDistance, eye.rotation(),
                 unitsPerPixel * scale);
}

void Canvas::UpdateCanvas(bool force) {
    Canvas* root = rootCanvas();
    if (root != this) {
        root->UpdateCanvas(force);
        return;
    }
    if (!force && updatedFrame_ == Time::frameCount) {
        return;
    }
    updatedFrame_ = Time::frameCount;
    // The order matters: layout works from the driven root rect, and the collect reads the poses
    // that layout leaves. The stamp comes last so that changes made by these steps themselves
    // don't make the update look outdated.
    DriveRootRect();
    LayoutRebuilder::Layout(*rectTransform());
    CanvasRenderPass::Collect(*this);
    updatedStamp_ = ChangeStamp();
}

std::tuple<std::uint64_t, std::uint64_t, std::uint64_t> Canvas::ChangeStamp() {
    return {CanvasContent::version(), RectTransform::valuesVersion(), Transform::latestPoseVersion()};
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Registered()) {
        if (canvas->isRootCanvas()) {
            canvas->UpdateCanvas(true);
        }
    }
}

RenderLayer::Space Canvas::layerSpace() const {
    switch (effectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return Space::ScreenOverlay;
        case RenderMode::ScreenSpaceCamera:
            return Space::Camera;
        case RenderMode::WorldSpace:
            return Space::World;
    }
    return Space::ScreenOverlay;
}

// Only camera-space layers name a camera; a world-space worldCamera serves events and is not
// returned here.
const Camera* Canvas::layerCamera() const {
    return effectiveRenderMode() == RenderMode::ScreenSpaceCamera ? rootCanvas()->worldCamera.Get() : nullptr;
}

int Canvas::layerOrder() const {
    return effectiveSortingOrder();
}

int Canvas::objectLayer() const {
    return gameObject()->layer();
}

void Canvas::DrawLayer(GeometryWriter& writer, const Camera* /*camera*/) {
    if (!DrawsOwnLayer() || !isShown()) {
        return;
    }
    // Once per renderer frame, so whatever changed since input was handled is drawn; an update earlier
    // in this frame that nothing has changed since stands.
    Canvas* root = rootCanvas();
    // drawnFrame_ sits on the root, so the first layer of a tree drawn in a renderer frame makes
    // this check for the others as well.
    if (root->drawnFrame_ != Renderer::Get().framesDrawn()) {
        root->drawnFrame_ = Renderer::Get().framesDrawn();
        const bool current = root->updatedFrame_ == Time::frameCount && root->updatedStamp_ == ChangeStamp();
        if (!current) {
            root->UpdateCanvas(true);
        }
    }
    CanvasRenderPass::Draw(*this, writer);
}

}  // namespace Engine
