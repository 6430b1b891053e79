/*
 * Turns polled mouse and touch input into UI events once per frame. The hook added on enable calls
 * Process for the system at the front of a shared list. For one pointer at a time it updates the
 * stored data, raycasts, and takes the front hit as the target. Press and release run before
 * enter/exit, drag and scroll, all on the same PointerEventData, so later steps and frames rely on
 * what a press stored, such as pointerPress and pointerDrag.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

namespace {

// After Input::BeginFrame (order 0) of the same phase.
constexpr int kProcessOrder = 100;

std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// True when a sorts in front of b. An overlay hit with sortingOrder 0 beats a non-overlay hit with
// 5, because overlay is decided first.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    if (a.overlay != b.overlay) {
        return a.overlay;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.module == b.module && a.depth != b.depth) {
        return a.depth > b.depth;
    }
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    if (a.depth != b.depth) {
        return a.depth > b.depth;
    }
    return a.index < b.index;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* node) {
    return node && ancestor && (node == ancestor || node->transform()->IsChildOf(ancestor->transform()));
}

GameObject* ParentOf(const GameObject* object) {
    const Transform* parent = object->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace

EventSystem::~EventSystem() {
    OnDisable();
}

EventSystem* EventSystem::current() {
    // Disabling the front system hands over to the next one enabled; enabling it again puts it at
    // the back.
    return Systems().empty() ? nullptr : Systems().front();
}

void EventSystem::OnEnable() {
    // Zero means no hook is registered, which keeps a repeated enable from listing the system
    // twice.
    if (hook_ == 0) {
        Systems().push_back(this);
        hook_ = Runtime::AddHook(
            FramePhase::Input,
            [this] {
                if (current() == this) {
                    Process();
                }
            },
            kProcessOrder);
    }
}

void EventSystem::OnDisable() {
    if (hook_ != 0) {
        Runtime::RemoveHook(hook_);
        hook_ = 0;
        std::erase(Systems(), this);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* eventData) {
    if (selecting_ || selected_.Get() == selected) {
        return;
    }
    selecting_ = true;  // a handler selecting again from inside the switch is ignored
    BaseEventData fallback;
    BaseEventData& data = eventData ? *eventData : fallback;
    // currentSelectedGameObject still gives the old object during deselect and already gives the
    // new one during select. A null object on either side simply gets no event.
    ExecuteEvents::Execute<IDeselectHandler>(selected_.Get(), data, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    const std::vector<GraphicRaycaster*> raycasters = GraphicRaycaster::allRaycasters();
    for (GraphicRaycaster* raycaster : raycasters) {
        if (raycaster->IsActiveAndEnabled()) {
            raycaster->Raycast(eventData, results);
        }
    }
    std::stable_sort(results.begin(), results.end(), Above);
}

bool EventSystem::IsPointerOverGameObject(std::int64_t pointerId) const {
    const PointerEventData* data = pointerData(pointerId);
    return data && data->pointerEnter.IsAlive();
}

const PointerEventData* EventSystem::pointerData(std::int64_t pointerId) const {
    const auto found = pointers_.find(pointerId);
    return found == pointers_.end() ? nullptr : &found->second;
}

void EventSystem::Process() {
    const Vector2 mouse = Input::mousePosition();
    ProcessPointer(Touch::MOUSE_FINGER_ID, mouse, Input::GetMouseButtonDown(MouseButton::Left),
                   Input::GetMouseButtonUp(MouseButton::Left), Input::mouseScrollDelta());
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& touch = Input::GetTouch(i);
        // Already handled above as the mouse; a second pass would send its events twice.
        if (touch.fingerId == Touch::MOUSE_FINGER_ID) {
            continue;
        }
        ProcessPointer(touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
                       touch.phase == TouchPhase::Ended);
        if (touch.phase == TouchPhase::Ended) {
            // A lifted finger is gone: it leaves whatever it was over.
            HandleEnterAndExit(pointers_[touch.fingerId], nullptr);
            pointers_.erase(touch.fingerId);
        }
    }
}

PointerEventData& EventSystem::DataFor(std::int64_t pointerId, const Vector2& position) {
    auto [entry, created] = pointers_.try_emplace(pointerId);
    PointerEventData& data = entry->second;
    data.pointerId = pointerId;
    // A new pointer has no earlier position, so its delta is zero. Moving from (100, 50) to (104,
    // 50) gives (4, 0).
    data.delta = created ? Vector2(0.0f) : position - data.position;
    data.position = position;
    data.used = false;
    return data;
}

void EventSystem::ProcessPointer(std::int64_t pointerId, const Vector2& position, bool pressed, bool released,
                                 const Vector2& scrollDelta) {
    PointerEventData& data = DataFor(pointerId, position);
    data.scrollDelta = scrollDelta;
    data.button = PointerEventData::InputButton::Left;
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* target = data.pointerCurrentRaycast.gameObject.Get();

    if (pressed) {
        ProcessPress(data, target);
    }
    if (released) {
        ProcessRelease(data, target);
    }
    // ProcessRelease already updated enter and exit and ended the drag, so a release frame skips
    // both.
    if (!released) {
        HandleEnterAndExit(data, target);
        ProcessDrag(data);
    }
    ProcessScroll(data, target);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data) {
    // Pressing anything whose nearest select handler is the selected object keeps the selection;
    // pressing elsewhere, or on nothing, clears it. The new object is not selected here.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != selected_.Get()) {
        SetSelectedGameObject(nullptr, &data);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* target) {
    data.eligibleForClick = true;
    data.delta = Vector2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Must precede the down event: a down handler may select its object, and clearing afterwards
    // could undo that.
    DeselectIfSelectionChanged(target, data);
    HandleEnterAndExit(data, target);

    GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        target, data, &IPointerDownHandler::OnPointerDown);
    if (!pressedObject) {
        // Lets an object with a click handler but no down handler own the press and be clicked on
        // release.
        pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    }
    const double now = Time::unscaledTime;
    // With 0.3 s, presses on one object at 1.0, 1.2 and 1.6 count 1, 2, 1: gaps of 0.2 and then
    // 0.4. lastPress is set on release.
    if (pressedObject && pressedObject == data.lastPress.Get() && now - data.clickTime < multiClickTime) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressedObject;
    data.rawPointerPress = target;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    if (GameObject* drag = data.pointerDrag.Get()) {
        // Sent before ProcessDrag runs, so the handler can clear useDragThreshold and start the
        // drag without movement.
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* target) {
    GameObject* pressed = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    GameObject* dragged = data.pointerDrag.Get();
    // A click needs the object that took the press to be the nearest click handler at the release
    // point. A drag that took over the press from another object has already cleared it, so the
    // release becomes a drop.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, data, &IPointerClickHandler::OnPointerClick);
    } else if (dragged && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    // Null after a drag took the press away, so the next press counts as a first click.
    data.lastPress = pressed;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // End drag comes after the drop, and pointerDrag is cleared only later, so both handlers can
    // read what was dragged.
    if (dragged && data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(dragged, data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandleEnterAndExit(data, target);
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    if (!data.useDragThreshold) {
        return true;
    }
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squared lengths to avoid a root: with a threshold of 10, a move of (6, 8) gives 36
    // + 64 = 100 and starts the drag.
    return glm::dot(data.pressPosition - data.position, data.pressPosition - data.position) >=
           threshold * threshold;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* dragged = data.pointerDrag.Get();
    if (!dragged) {
        return;  // set only between a press and its release
    }
    if (!data.dragging && ShouldStartDrag(data)) {
        ExecuteEvents::Execute<IBeginDragHandler>(dragged, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // A drag takes over from the press: the pressed object is let go and will not be clicked.
    if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != dragged) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Can follow OnBeginDrag in the same frame; a dragged object held still gets no event.
    if (data.IsPointerMoving()) {
        ExecuteEvents::Execute<IDragHandler>(dragged, data, &IDragHandler::OnDrag);
    }
}

void EventSystem::ProcessScroll(PointerEventData& data, GameObject* target) {
    if (data.scrollDelta == Vector2(0.0f)) {
        return;
    }
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, data, &IScrollHandler::OnScroll);
}

// Moves the pointer from one chain of parents to another. With A holding B and D, and B holding C,
// going from C to D exits C then B and enters D; A, shared by both, gets neither.
void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* target) {
    GameObject* entered = data.pointerEnter.Get();
    if (entered == target) {
        return;
    }
    // Leave the old chain up to (not including) the first object both chains share.
    GameObject* common = nullptr;
    for (GameObject* at = entered; at && target; at = ParentOf(at)) {
        if (IsAncestorOrSelf(at, target)) {
            common = at;
            break;
        }
    }
    for (GameObject* at = entered; at && at != common; at = ParentOf(at)) {
        ExecuteEvents::Execute<IPointerExitHandler>(at, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [at](const Ref<GameObject>& hovered) { return hovered.Get() == at; });
    }
    std::erase_if(data.hovered, [](const Ref<GameObject>& hovered) { return !hovered.IsAlive(); });
    // Set between the two loops: exit handlers see the old object, enter handlers the new one.
    data.pointerEnter = target;
    for (GameObject* at = target; at && at != common; at = ParentOf(at)) {
        ExecuteEvents::Execute<IPointerEnterHandler>(at, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(at);
    }
}

}  // namespace Engine
