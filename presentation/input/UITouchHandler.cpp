/*
 * Turns pointer events into a drag offset and a world direction. The press, centre and finger
 * positions are static, so all instances share one touch, while the distances and the easing rate
 * belong to the instance handling it. Events move the points; Update then eases the centre and
 * refreshes the clamped offset.
 */
#include "presentation/input/UITouchHandler.h"

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventData.h"

namespace Lumaris {

void UITouchHandler::OnPointerDown(Engine::PointerEventData& eventData) {
    isPressed = true;
    centerPosition = eventData.position;
    absolutePosition = eventData.position;
}

void UITouchHandler::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    isPressed = false;
    centerPosition = absolutePosition;
}

void UITouchHandler::OnDrag(Engine::PointerEventData& eventData) {
    absolutePosition = eventData.position;
    const Engine::Vector2 offset = Offset();
    const float distance = glm::length(offset);
    if (distance < minOffset) {
        return;
    }
    if (distance > maxOffset) {
        // Keeps the direction but pulls the centre along: a finger 150 away with a maximum of 100
        // moves the centre by 50.
        centerPosition = absolutePosition - offset / distance * maxOffset;
    }
    RecalculateClampedOffset();
}

void UITouchHandler::Update() {
    if (!isPressed) {
        return;
    }
    // A finger held still loses its offset gradually. The clamp stops a long frame from carrying
    // the centre past the finger.
    centerPosition +=
        (absolutePosition - centerPosition) * Engine::Mathf::Clamp01(snappingLerp * Engine::Time::deltaTime);
    RecalculateClampedOffset();
}

void UITouchHandler::RecalculateClampedOffset() const {
    const float span = maxOffset - minOffset;
    // With limits 10 and 100, a distance of 55 gives 45 / 90 = 0.5. Equal limits would divide by
    // zero.
    clampedOffset = span == 0.0f ? 0.0f : Engine::Mathf::Clamp01((glm::length(Offset()) - minOffset) / span);
}

Engine::Vector3 UITouchHandler::GetInputDirection() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!isPressed || clampedOffset <= 0.0f || !camera) {
        return Engine::Vector3(0.0f);
    }
    const Engine::Vector3 centre = camera->ScreenToWorldPoint({centerPosition.x, centerPosition.y, 1.0f});
    const Engine::Vector3 finger = camera->ScreenToWorldPoint({absolutePosition.x, absolutePosition.y, 1.0f});
    return Engine::Vectors::Normalized(finger - centre);
}

void UITouchHandler::UnloadStatic() {
    Enabled = true;
    clampedOffset = 0.0f;
    isPressed = false;
    centerPosition = Engine::Vector2(0.0f);
    absolutePosition = Engine::Vector2(0.0f);
}

}  // namespace Lumaris
