#include "gameplay/character/EnemyHandle.h"

#include "enemies/IEnemyBehavior.h"

namespace Lumaris::Ironpact {

EnemyHandle::EnemyHandle(IEnemyBehavior* target) : component(dynamic_cast<Engine::Component*>(target)) {
    // An enemy that is not a component cannot be followed safely; it is not kept.
    enemy = component.IsEmpty() ? nullptr : target;
}

}  // namespace Lumaris::Ironpact
