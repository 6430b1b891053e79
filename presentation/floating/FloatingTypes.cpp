/*
 * Registers six components of the floating text family, each under a string equal to its class
 * name. The registration has to run before anything looks these components up by name.
 */
#include "presentation/floating/FloatingTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "presentation/floating/FloatingTextBehavior.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/floating/FloatingTextHitBehavior.h"
#include "presentation/floating/FloatingTextUpgradesBehavior.h"
#include "presentation/floating/FlyingTextBehavior.h"
#include "presentation/floating/FollowingTextBehavior.h"

namespace Lumaris {

// The strings are lookup keys: renaming a class does not require changing its string, but changing
// a string breaks whatever refers to the component by it.
void RegisterFloatingTypes() {
    Engine::ComponentRegistry::Register<FloatingTextController>("FloatingTextController");
    Engine::ComponentRegistry::Register<FloatingTextBehavior>("FloatingTextBehavior");
    Engine::ComponentRegistry::Register<FloatingTextHitBehavior>("FloatingTextHitBehavior");
    Engine::ComponentRegistry::Register<FollowingTextBehavior>("FollowingTextBehavior");
    Engine::ComponentRegistry::Register<FloatingTextUpgradesBehavior>("FloatingTextUpgradesBehavior");
    Engine::ComponentRegistry::Register<FlyingTextBehavior>("FlyingTextBehavior");
}

}  // namespace Lumaris
