#include "progression/upgradepages/UpgradePagesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "progression/upgradepages/UIGeneralPowerIndicator.h"

namespace Lumaris::Ironpact {
void RegisterUpgradePagesTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<UIGeneralPowerIndicator>("UIGeneralPowerIndicator");
}

}  // namespace Lumaris::Ironpact
