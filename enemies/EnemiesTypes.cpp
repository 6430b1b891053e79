/*
 * Ties the names used in data files to the C++ types of the enemy database, the controller, the
 * enemy kinds and their state machines. It has to run before data that names these types is
 * loaded. The calls fill registries shared by the whole program, so a repeated call returns early.
 */
#include "enemies/EnemiesTypes.h"

#include "enemies/EnemiesDatabase.h"
#include "enemies/EnemyController.h"
#include "enemies/kinds/CowboyEnemyBehavior.h"
#include "enemies/kinds/DemoEnemyBehavior.h"
#include "enemies/kinds/GrenaderEnemyBehavior.h"
#include "enemies/kinds/MeleeEnemyBehaviour.h"
#include "enemies/kinds/RangeEnemyBehaviour.h"
#include "enemies/kinds/RifleEnemyBehavior.h"
#include "enemies/kinds/ShotgunerEnemyBehavior.h"
#include "enemies/kinds/SniperEnemyBehavior.h"
#include "enemies/machines/CowboyStateMachine.h"
#include "enemies/machines/DemoStateMachine.h"
#include "enemies/machines/GrenaderStateMachine.h"
#include "enemies/machines/MeleeStateMachine.h"
#include "enemies/machines/RangeStateMachine.h"
#include "enemies/machines/RifleStateMachine.h"
#include "enemies/machines/ShotgunnerStateMachine.h"
#include "enemies/machines/SniperStateMachine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"

namespace Lumaris::Ironpact {

void RegisterEnemiesTypes() {
    // The database record stands for the whole set: once it is found, the rest is taken as
    // registered too. The text must match the name registered just below, or a second call would
    // register everything again.
    if (Engine::RecordTypes::Find("EnemiesDatabase")) {
        return;
    }
    Engine::RecordTypes::Register<EnemiesDatabase>("EnemiesDatabase");
    Engine::ComponentRegistry::Register<EnemyController>("EnemyController");
    // Data files refer to these exact strings, so the mixed spellings matter:
    // "MeleeEnemyBehaviour" but "RifleEnemyBehavior", and "ShotgunerEnemyBehavior" beside
    // "ShotgunnerStateMachine".
    Engine::ComponentRegistry::Register<MeleeEnemyBehaviour>("MeleeEnemyBehaviour");
    Engine::ComponentRegistry::Register<RangeEnemyBehaviour>("RangeEnemyBehaviour");
    Engine::ComponentRegistry::Register<RifleEnemyBehavior>("RifleEnemyBehavior");
    Engine::ComponentRegistry::Register<ShotgunerEnemyBehavior>("ShotgunerEnemyBehavior");
    Engine::ComponentRegistry::Register<SniperEnemyBehavior>("SniperEnemyBehavior");
    Engine::ComponentRegistry::Register<GrenaderEnemyBehavior>("GrenaderEnemyBehavior");
    Engine::ComponentRegistry::Register<CowboyEnemyBehavior>("CowboyEnemyBehavior");
    Engine::ComponentRegistry::Register<DemoEnemyBehavior>("DemoEnemyBehavior");
    // Each machine lives in a namespace of its own kind but is registered without it, so the short
    // names have to differ from one another.
    Engine::ComponentRegistry::Register<Enemy::Range::RangeStateMachine>("RangeStateMachine");
    Engine::ComponentRegistry::Register<Enemy::Rifle::RifleStateMachine>("RifleStateMachine");
    Engine::ComponentRegistry::Register<Enemy::Cowboy::CowboyStateMachine>("CowboyStateMachine");
    Engine::ComponentRegistry::Register<Enemy::Grenader::GrenaderStateMachine>("GrenaderStateMachine");
    Engine::ComponentRegistry::Register<Enemy::Shotgunner::ShotgunnerStateMachine>("ShotgunnerStateMachine");
    Engine::ComponentRegistry::Register<Enemy::Sniper::SniperStateMachine>("SniperStateMachine");
    Engine::ComponentRegistry::Register<Enemy::Demo::DemoStateMachine>("DemoStateMachine");
    Engine::ComponentRegistry::Register<Enemy::Melee::MeleeStateMachine>("MeleeStateMachine");
}

}  // namespace Lumaris::Ironpact
