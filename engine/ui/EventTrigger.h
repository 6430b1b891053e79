/*
 * Implements the UI handler interfaces on one component and funnels their calls into Raise, which
 * invokes the entries registered for that event kind. Add creates an entry and hands out its
 * callback; ExecuteEvents finds the component through the interfaces it inherits. Because it
 * counts as a handler for these kinds even with no entries, a bubbling event such as scroll stops
 * at this object instead of reaching a parent.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    Select,
    Deselect,
    // Raised on press once a drag handler is found, without waiting for movement; BeginDrag waits
    // for the drag to start.
    InitializePotentialDrag,
    BeginDrag,
    EndDrag
};

// Turns the UI events of its object into callbacks added in code, several per event kind. Pointer events
// pass their PointerEventData (select and deselect a BaseEventData).
//
//   trigger->Add(EventTriggerType::PointerClick).Add([](BaseEventData& data) { ... });
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        // Callbacks for pointer kinds can static_cast the argument to PointerEventData; Select and
        // Deselect callbacks must not, since a plain BaseEventData may arrive.
        Event<BaseEventData&> callback;
    };

    // A new entry for the event kind; its callback is where listeners go.
    Event<BaseEventData&>& Add(EventTriggerType type);
    const std::vector<std::unique_ptr<Entry>>& triggers() const { return triggers_; }

    void OnPointerEnter(PointerEventData& data) override { Raise(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Raise(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
    void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnDrop(PointerEventData& data) override { Raise(EventTriggerType::Drop, data); }
    void OnScroll(PointerEventData& data) override { Raise(EventTriggerType::Scroll, data); }
    void OnSelect(BaseEventData& data) override { Raise(EventTriggerType::Select, data); }
    void OnDeselect(BaseEventData& data) override { Raise(EventTriggerType::Deselect, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override {
        Raise(EventTriggerType::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }

private:
    // Runs matching entries in the order they were added.
    void Raise(EventTriggerType type, BaseEventData& data);

    // Entries live on the heap so a callback reference returned by Add stays valid when the vector
    // grows, even while Raise is running that callback.
    std::vector<std::unique_ptr<Entry>> triggers_;
};

}  // namespace Engine
