#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Graphic;
class GraphicRaycaster;

// What a raycast hit: the graphic's object and how it sorts against the other hits.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    bool overlay = false;   // screen overlay canvases sort above the rest
    int sortingOrder = 0;   // of the canvas layer
    int depth = 0;          // drawing order within the layer; later is on top
    float distance = 0.0f;  // from the event camera (0 for overlays)
    int index = 0;          // order found
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};

    bool isValid() const { return gameObject.IsAlive(); }
};

// Data carried by every UI event.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// One pointer (the mouse or a finger) as the event system tracks it.
struct PointerEventData : BaseEventData {
    enum class InputButton { Left, Right, Middle };

    std::int64_t pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};
    double clickTime = 0.0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the object the pointer is over (that takes enter events)
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every object the pointer is inside

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace Engine
