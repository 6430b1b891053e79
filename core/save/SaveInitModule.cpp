/*
 * Starts the save controller with the delay and clean-start choice.
 */
#include "core/save/SaveInitModule.h"

#include "core/save/SaveController.h"

namespace Lumaris {

void SaveInitModule::CreateComponent() {
    SaveController::Init(autoSaveDelay, cleanSaveStart, -1.0f);
}

}  // namespace Lumaris
