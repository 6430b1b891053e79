#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A selectable that raises onClick when clicked with the left button while interactable.
//
//   int token = button->onClick.Add([] { ... });   // Remove(token), Clear() removes all
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button as the pointer would (nothing when it is not interactable or not active).
    void Press();
};

}  // namespace Engine
