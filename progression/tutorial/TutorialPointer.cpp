/*
 * Works out the centre of a target in world space and passes it to the canvas controller's
 * pointer; a target without a RectTransform is pointed at by its own position.
 */
#include "progression/tutorial/TutorialPointer.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "progression/tutorial/TutorialCanvasController.h"

namespace Lumaris::Ironpact {

void TutorialPointer::PointAt(Engine::Transform* target) {
    if (!target) {
        return;
    }
    Engine::Vector3 middle = target->position();
    if (const auto* rect = target->gameObject()->GetComponent<Engine::RectTransform>()) {
        rect->SyncChain();
        const std::array<Engine::Vector3, 4> corners = rect->worldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (0, 0) and
        // (200, 80) give (100, 40).
        middle = (corners[0] + corners[2]) * 0.5f;
    }
    TutorialCanvasController::ActivatePointer(middle, TutorialCanvasController::POINTER_TOPDOWN());
}

}  // namespace Lumaris::Ironpact
