/*
 * Ties the tutorial's place in the controller's list to the scene object being enabled or
 * disabled.
 */
#include "progression/tutorial/BaseTutorial.h"

#include "progression/tutorial/TutorialController.h"

namespace Lumaris::Ironpact {

void BaseTutorial::OnEnable() {
    TutorialController::RegisterTutorial(this);
}

void BaseTutorial::OnDisable() {
    TutorialController::RemoveTutorial(this);
}

}  // namespace Lumaris::Ironpact
