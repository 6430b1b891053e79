#pragma once

#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventData.h"

namespace Engine {

// Routes pointer input to the UI: each frame, right after input is polled, it raycasts every pointer
// (the mouse and each finger) through the canvases' graphic raycasters and sends enter/exit, down, up,
// click, initialize-potential-drag, begin/drag/end drag, drop and scroll events to the top-most hit's
// handlers. It also holds the selected object. The first enabled one is `current`.
class EventSystem : public Behaviour {
public:
    ~EventSystem() override;

    static EventSystem* current();

    // Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = 10;
    // Presses closer together than this count towards a double click.
    float multiClickTime = 0.3f;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* eventData = nullptr);

    // Every hit under the pointer, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // True when the pointer (the mouse by default) is over a UI object.
    bool IsPointerOverGameObject(std::int64_t pointerId = -1) const;
    // The tracked data of a pointer, null when it is not tracked.
    const PointerEventData* pointerData(std::int64_t pointerId) const;

    // Handles one frame of pointer input (run by the frame loop while enabled).
    void Process();
    // Sends one pointer's frame: its position now and whether it went down or up this frame.
    void ProcessPointer(std::int64_t pointerId, const Vector2& position, bool pressed, bool released,
                        const Vector2& scrollDelta = Vector2(0.0f));

    void OnEnable() override;
    void OnDisable() override;

private:
    PointerEventData& DataFor(std::int64_t pointerId, const Vector2& position);
    void ProcessPress(PointerEventData& data, GameObject* target);
    void ProcessRelease(PointerEventData& data, GameObject* target);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data, GameObject* target);
    void HandleEnterAndExit(PointerEventData& data, GameObject* target);
    void DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data);
    bool ShouldStartDrag(const PointerEventData& data) const;

    std::map<std::int64_t, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    int hook_ = 0;
};

}  // namespace Engine
