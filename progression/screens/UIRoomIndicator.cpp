/*
 * Shows or hides one mark object and reads the reached state back from that object's active flag,
 * so there is no separate bool to keep in step.
 */
#include "progression/screens/UIRoomIndicator.h"

#include "engine/scene/GameObject.h"

namespace Lumaris::Ironpact {

void UIRoomIndicator::Init() {
    if (Engine::GameObject* mark = roomCompleteIndicator.Get()) {
        mark->SetActive(false);
    }
}

void UIRoomIndicator::SetAsReached() {
    if (Engine::GameObject* mark = roomCompleteIndicator.Get()) {
        mark->SetActive(true);
    }
}

bool UIRoomIndicator::IsReached() const {
    const Engine::GameObject* mark = roomCompleteIndicator.Get();
    return mark && mark->activeSelf();
}

}  // namespace Lumaris::Ironpact
