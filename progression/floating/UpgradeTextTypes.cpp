/*
 * Enters the three floating-text behaviours in the component registry under their class names.
 */
#include "progression/floating/UpgradeTextTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "progression/floating/FloatingTextFollowBehaviour.h"
#include "progression/floating/FloatingTextHitBehaviour.h"
#include "progression/floating/FloatingTextUpgradesBehaviour.h"

namespace Lumaris {

// A name that is already registered is left as it is, so repeated calls do no harm and need no
// guard.
void RegisterUpgradeTextTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<FloatingTextFollowBehaviour>("FloatingTextFollowBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<FloatingTextHitBehaviour>("FloatingTextHitBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<FloatingTextUpgradesBehaviour>(
        "FloatingTextUpgradesBehaviour");
}

}  // namespace Lumaris
