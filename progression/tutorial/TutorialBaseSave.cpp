/*
 * Builds the save key from the identifier's name, not its number, so changing the text ToString
 * gives for an identifier would leave its stored progress under the old key.
 */
#include "progression/tutorial/TutorialBaseSave.h"

#include "core/save/SaveController.h"
#include "engine/util/Format.h"
#include "progression/tutorial/ITutorial.h"

namespace Lumaris::Ironpact {

std::string TutorialBaseSave::SaveName(TutorialID id) {
    return Engine::Format(ITutorial::SAVE_IDENTIFIER, ToString(id));
}

std::shared_ptr<TutorialBaseSave> TutorialBaseSave::Fetch(TutorialID id) {
    return SaveController::GetSaveObject<TutorialBaseSave>(SaveName(id));
}

}  // namespace Lumaris::Ironpact
