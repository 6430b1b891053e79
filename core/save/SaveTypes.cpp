/*
 * Enters SaveInitModule, as a kind of InitModule, in the engine's record type registry under its
 * own name.
 */
#include "core/save/SaveTypes.h"

#include "core/save/SaveInitModule.h"
#include "engine/assets/RecordTypes.h"

namespace Lumaris {

void RegisterSaveTypes() {
    Engine::RecordTypes::Register<SaveInitModule, InitModule>("SaveInitModule");
}

}  // namespace Lumaris
