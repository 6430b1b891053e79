/*
 * Lets a Button in the 3D world be pressed by a ray tested against its box collider. While
 * enabled, the component is listed in WorldSpaceRaycaster, which calls Raycast to find a hit and
 * then one of the Press overloads. A press made with pointer data sends only pointer down; the up
 * and click events follow when the raycaster calls Release. The cached button and collider may be
 * null, and the methods check for that or hand the null on.
 */
#include "presentation/ui/WorldSpaceButton.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "presentation/ui/UIExtensions.h"
#include "presentation/ui/WorldSpaceRaycaster.h"

namespace Lumaris {

using Engine::Vector3;

namespace {

// The entry distance of a ray along its direction into an axis-aligned box, if it enters at all.
bool IntersectBox(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max,
                  float& entry) {
    // Starting at 0 rather than a negative value drops boxes wholly behind the origin, and gives
    // an entry of 0 when the ray starts inside the box.
    float near = 0.0f;
    float far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces would divide by almost zero. It can only hit if its
        // origin already lies between them, and then the axis sets no limit.
        if (std::fabs(direction[axis]) < 1e-8f) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (min[axis] - origin[axis]) / direction[axis];
        float t1 = (max[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        // The ray is inside the box only where the spans of the three axes overlap. From z = -10
        // along +z, a box from z = -1 to 1 gives the span 9 to 11, so entry is 9 if x and y allow
        // it.
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) {
            return false;
        }
    }
    entry = near;
    return true;
}

}  // namespace

void WorldSpaceButton::Init() {
    button = GetComponent<Engine::Button>();
    boxCollider = GetComponent<Engine::BoxCollider>();
    isInitialized = true;
}

void WorldSpaceButton::OnEnable() {
    WorldSpaceRaycaster::AddWorldSpaceButton(this);
}

void WorldSpaceButton::OnDisable() {
    WorldSpaceRaycaster::RemoveWorldSpaceButton(this);
}

bool WorldSpaceButton::Raycast(const Engine::Ray& ray) const {
    const Engine::BoxCollider* box = boxCollider.Get();
    if (!box || !box->IsActiveAndEnabled()) {
        return false;
    }
    // In the box's local space the ray parameter stays the world distance along the world direction.
    const Engine::Matrix4x4 toLocal = box->transform()->worldToLocalMatrix();
    const Vector3 origin = Vector3(toLocal * Engine::Vector4(ray.origin, 1.0f));
    // Normalised before the transform and not after it: under a box scaled by 2 the local
    // direction has length 0.5, and entry still counts world units for the MAX_RAY_DISTANCE test.
    // The w of 0 keeps translation out of the direction.
    const Vector3 direction = Vector3(toLocal * Engine::Vector4(glm::normalize(ray.direction), 0.0f));
    const Vector3 half = box->size() * 0.5f;
    float entry = 0.0f;
    return IntersectBox(origin, direction, box->center() - half, box->center() + half, entry) &&
           entry <= MAX_RAY_DISTANCE;
}

void WorldSpaceButton::Press(Engine::PointerEventData& data) {
    if (Engine::Button* own = button.Get()) {
        Engine::ExecuteEvents::Execute<Engine::IPointerDownHandler>(
            own->gameObject(), data, &Engine::IPointerDownHandler::OnPointerDown);
    }
}

void WorldSpaceButton::Press() {
    UIExtensions::ClickButton(button.Get());
}

void WorldSpaceButton::Release(Engine::PointerEventData& data) {
    Engine::Button* own = button.Get();
    if (!own) {
        return;
    }
    Engine::ExecuteEvents::Execute<Engine::IPointerUpHandler>(own->gameObject(), data,
                                                              &Engine::IPointerUpHandler::OnPointerUp);
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        own->gameObject(), data, &Engine::IPointerClickHandler::OnPointerClick);
}

int WorldSpaceButton::AddOnClickListener(std::function<void()> callback) {
    // A listener may be added before Awake has run, so the button is looked up here on demand.
    // Without a Button the callback is dropped and 0 returned.
    if (!isInitialized) {
        Init();
    }
    Engine::Button* own = button.Get();
    return own ? own->onClick.Add(std::move(callback)) : 0;
}

void WorldSpaceButton::RemoveOnClickListener(int token) {
    if (Engine::Button* own = button.Get()) {
        own->onClick.Remove(token);
    }
}

}  // namespace Lumaris
