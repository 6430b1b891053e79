/*
 * Enters SkinController and SkinReward into the component registry under their class names, both
 * through RegisterIfAbsent.
 */
#include "progression/skins/SkinsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "progression/skins/SkinController.h"
#include "progression/skins/SkinReward.h"

namespace Lumaris {

void RegisterSkinsTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<SkinController>("SkinController");
    Engine::ComponentRegistry::RegisterIfAbsent<SkinReward>("SkinReward");
}

}  // namespace Lumaris
