/*
 * Enters the boss, projectile and state machine components in the component registry under text
 * names, in one call.
 */
#include "enemies/bosses/BossesTypes.h"

#include "enemies/bosses/BossBomberBehaviour.h"
#include "enemies/bosses/BossSniperBehavior.h"
#include "enemies/bosses/bomber/BossStateMachine.h"
#include "enemies/bosses/sniper/BossSniperStateMachine.h"
#include "enemies/projectiles/BossBombBehaviour.h"
#include "enemies/projectiles/BossSniperBulletBehavior.h"
#include "enemies/projectiles/EnemyBulletBehavior.h"
#include "engine/assets/ComponentRegistry.h"

namespace Lumaris::Ironpact {

void RegisterBossesTypes() {
    // Each string repeats the bare class name, so renaming a class does not change its key. The
    // state machines are entered without their namespaces; another component with the same bare
    // name would therefore compete for the same key.
    Engine::ComponentRegistry::RegisterIfAbsent<EnemyBulletBehavior>("EnemyBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<BossSniperBulletBehavior>("BossSniperBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<BossBombBehaviour>("BossBombBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<BossBomberBehaviour>("BossBomberBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<Enemy::Boss::BossStateMachine>("BossStateMachine");
    Engine::ComponentRegistry::RegisterIfAbsent<BossSniperBehavior>("BossSniperBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<Enemy::BossSniper::BossSniperStateMachine>(
        "BossSniperStateMachine");
}

}  // namespace Lumaris::Ironpact
