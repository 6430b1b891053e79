#pragma once

#include <memory>
#include <string>

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"
#include "progression/tutorial/TutorialID.h"

namespace Lumaris::Ironpact {

// One tutorial's saved progress, named "TUTORIAL:" + the tutorial's identifier name.
class TutorialBaseSave : public ISaveObject {
public:
    bool isActive = false;
    bool isFinished = false;
    int progress = 0;

    void Flush() override {}

    static std::string SaveName(TutorialID id);
    // The record of that tutorial from the save (created when the save has none yet).
    static std::shared_ptr<TutorialBaseSave> Fetch(TutorialID id);
};
IRONPACT_REFLECT(TutorialBaseSave, isActive, isFinished, progress)

}  // namespace Lumaris::Ironpact
