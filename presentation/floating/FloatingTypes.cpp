#include "presentation/floating/FloatingTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "presentation/floating/FloatingTextBehavior.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/floating/FloatingTextHitBehavior.h"
#include "presentation/floating/FollowingTextBehavior.h"

namespace Lumaris {

void RegisterFloatingTypes() {
    Engine::ComponentRegistry::Register<FloatingTextController>("FloatingTextController");
    Engine::ComponentRegistry::Register<FloatingTextBehavior>("FloatingTextBehavior");
    Engine::ComponentRegistry::Register<FloatingTextHitBehavior>("FloatingTextHitBehavior");
    Engine::ComponentRegistry::Register<FollowingTextBehavior>("FollowingTextBehavior");
}

}  // namespace Lumaris
