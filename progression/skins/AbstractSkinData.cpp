#include "progression/skins/AbstractSkinData.h"

#include "core/save/SaveController.h"
#include "engine/util/StringHash.h"

namespace Lumaris {

void AbstractSkinData::Initialise(AbstractSkinDatabase* provider) {
    save = SaveController::GetSaveObject<SkinSave>(id);
    if (!save) {
        // The save controller has logged why; the skin still works for this run.
        save = std::make_shared<SkinSave>();
    }
    hash = Engine::StringHash::Of(id);
    skinsProvider = provider;
}

void AbstractSkinData::Unlock() {
    if (save) {
        save->IsUnlocked = true;
    }
}

}  // namespace Lumaris
