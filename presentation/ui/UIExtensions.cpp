/*
 * Simulates button clicks and attaches pointer listeners from code. A simulated click is spread
 * over time: select now, click on the next frame, clear the selection after a delay. Both AddEvent
 * forms end in the one taking an object, which does all the checks.
 */
#include "presentation/ui/UIExtensions.h"

#include "core/tween/Tween.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace Lumaris {
namespace {

constexpr float CLEAR_SELECTION_DELAY = 0.2f;

// Does nothing when there is no current event system; null clears the selection.
void Select(Engine::GameObject* selected) {
    if (Engine::EventSystem* events = Engine::EventSystem::current()) {
        events->SetSelectedGameObject(selected);
    }
}

}  // namespace

void UIExtensions::ClickButton(Engine::Button* button) {
    if (!button) {
        return;
    }
    Select(button->gameObject());
    // The button may be destroyed before the next frame, so a Ref is captured and checked again
    // there instead of a raw pointer.
    Engine::Ref<Engine::GameObject> target(button->gameObject());
    Tween::NextFrame([target] {
        if (Engine::GameObject* object = target.Get()) {
            Engine::PointerEventData data;
            data.button = Engine::PointerEventData::InputButton::Left;
            Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
                object, data, &Engine::IPointerClickHandler::OnPointerClick);
        }
        // Scheduled even if the button has gone, so the selection does not linger. It clears
        // whatever is selected by then, not just this button.
        Tween::DelayedCall(
            CLEAR_SELECTION_DELAY, [] { Select(nullptr); }, true);
    });
}

void UIExtensions::AddEvent(Engine::GameObject* gameObject, Engine::EventTriggerType type,
                            std::function<void(Engine::PointerEventData&)> action) {
    if (!gameObject || !action) {
        return;
    }
    if (type == Engine::EventTriggerType::Select || type == Engine::EventTriggerType::Deselect) {
        Engine::Debug::LogError("[UI Extensions] AddEvent takes pointer events only.");
        return;
    }
    Engine::EventTrigger* trigger = gameObject->GetComponent<Engine::EventTrigger>();
    if (!trigger) {
        trigger = gameObject->AddComponent<Engine::EventTrigger>();
    }
    // The cast is valid because the kinds without pointer data were refused above. An existing
    // trigger is reused, so listeners add up.
    trigger->Add(type).Add([action = std::move(action)](Engine::BaseEventData& data) {
        action(static_cast<Engine::PointerEventData&>(data));
    });
}

void UIExtensions::AddEvent(Engine::Component* component, Engine::EventTriggerType type,
                            std::function<void(Engine::PointerEventData&)> action) {
    // A null component becomes a null object, which the other form ignores; SystemMessage can thus
    // pass an unset text reference.
    AddEvent(component ? component->gameObject() : nullptr, type, std::move(action));
}

}  // namespace Lumaris
