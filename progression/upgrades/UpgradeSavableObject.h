#pragma once

#include "core/save/ISaveObject.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// The saved level of one upgrade: {"upgradeLevel":1}.
class UpgradeSavableObject : public ISaveObject {
public:
    int upgradeLevel = 0;

    int UpgradeLevel() const { return upgradeLevel; }
    void Flush() override {}
};
IRONPACT_REFLECT(UpgradeSavableObject, upgradeLevel)

}  // namespace Lumaris
