#include "enemies/bosses/BossesTypes.h"

#include "enemies/projectiles/BossBombBehaviour.h"
#include "enemies/projectiles/BossSniperBulletBehavior.h"
#include "enemies/projectiles/EnemyBulletBehavior.h"
#include "engine/assets/ComponentRegistry.h"

namespace Lumaris::Ironpact {

void RegisterBossesTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<EnemyBulletBehavior>("EnemyBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<BossSniperBulletBehavior>("BossSniperBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<BossBombBehaviour>("BossBombBehaviour");
}

}  // namespace Lumaris::Ironpact
