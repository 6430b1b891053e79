/*
 * Turns a pointer position into hits on the graphics of one canvas, and keeps a shared list of the
 * enabled raycasters. Enabling adds an instance to that list; disabling or destroying takes it
 * out. Raycast appends to the caller's results without clearing or sorting them, so several
 * raycasters can fill one list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {
std::vector<GraphicRaycaster*>& Registered() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

bool InsideClip(const Graphic& graphic, const Vector2& point) {
    // An unset clip rect means no limit; points exactly on the clip's edges count as inside.
    const auto& clip = graphic.clipRect();
    return !clip || (point.x >= clip->xMin() && point.x <= clip->xMax() && point.y >= clip->yMin() &&
                     point.y <= clip->yMax());
}
}  // namespace

GraphicRaycaster::~GraphicRaycaster() {
    // Leaves no dangling pointer in the shared list. After an earlier disable, registered_ is
    // already false and this does nothing.
    OnDisable();
}

void GraphicRaycaster::OnEnable() {
    if (!registered_) {
        registered_ = true;
        Registered().push_back(this);
    }
}

void GraphicRaycaster::OnDisable() {
    if (registered_) {
        registered_ = false;
        std::erase(Registered(), this);
    }
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::allRaycasters() {
    return Registered();
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

const Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* own = canvas();
    return own ? own->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isShown()) {
        return;
    }
    own->UpdateCanvas();
    const Camera* camera = own->eventCamera();
    // A canvas without an event camera is handled as overlay too, so camera is never null where
    // overlay is false.
    const bool overlay = own->effectiveRenderMode() == Canvas::RenderMode::ScreenSpaceOverlay || !camera;
    for (Graphic* graphic : own->graphics()) {
        if (!graphic->raycastTarget || !graphic->drawn() || !InsideClip(*graphic, eventData.position) ||
            !graphic->Raycast(eventData.position, overlay ? nullptr : camera) ||
            !CanvasGroup::RaycastsAllowedAt(*graphic->transform())) {
            continue;
        }
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.graphic = graphic;
        hit.module = this;
        hit.overlay = overlay;
        hit.sortingOrder = own->effectiveSortingOrder();
        hit.depth = graphic->depth();
        hit.screenPosition = eventData.position;
        // The index counts hits already in the list, including those added before this call.
        hit.index = static_cast<int>(results.size());
        if (!overlay) {
            const Vector3 forward = graphic->transform()->rotation() * Vector3(0.0f, 0.0f, 1.0f);
            const Vector3 cameraForward = camera->transform()->forward();
            if (ignoreReversedGraphics && glm::dot(forward, cameraForward) <= 0.0f) {
                continue;
            }
            const Ray ray = camera->ScreenPointToRay(Vector3(eventData.position, 0.0f));
            const float facing = glm::dot(ray.direction, forward);
            // Distance along the ray to the graphic's plane: with the plane 8 units ahead along
            // forward and facing at 0.8, the hit lies 8 / 0.8 = 10 units down the ray.
            hit.distance = glm::dot(graphic->transform()->position() - ray.origin, forward) / facing;
            hit.worldPosition = ray.GetPoint(hit.distance);
        } else {
            hit.worldPosition = Vector3(eventData.position, 0.0f);
        }
        results.push_back(hit);
    }
}

}  // namespace Engine
