#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventTrigger.h"

namespace Lumaris {

// Helpers for buttons and pointer events added in code.
class UIExtensions {
public:
    // Selects the button, clicks it one frame later as the left pointer would and clears the selection
    // 0.2 s after that (unscaled time).
    static void ClickButton(Engine::Button* button);
    // Adds a listener for one pointer event kind to the object's event trigger (added when missing).
    // Select and deselect carry no pointer data and are refused with an error.
    static void AddEvent(Engine::GameObject* gameObject, Engine::EventTriggerType type,
                         std::function<void(Engine::PointerEventData&)> action);
    static void AddEvent(Engine::Component* component, Engine::EventTriggerType type,
                         std::function<void(Engine::PointerEventData&)> action);
};

}  // namespace Lumaris
