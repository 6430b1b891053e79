#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// The current upgrade of one character: {"UpgradeLevel":2}.
class CharacterSave : public ISaveObject {
public:
    int upgradeLevel = 0;

    int UpgradeLevel() const { return upgradeLevel; }
    void Flush() override {}
};
IRONPACT_REFLECT_FIELDS(CharacterSave, Engine::Field("UpgradeLevel", &CharacterSave::upgradeLevel))

}  // namespace Lumaris::Ironpact
