#include "enemies/EnemiesTypes.h"

#include "enemies/EnemiesDatabase.h"
#include "enemies/EnemyController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RecordTypes.h"

namespace Lumaris::Ironpact {

void RegisterEnemiesTypes() {
    if (Engine::RecordTypes::Find("EnemiesDatabase")) {
        return;
    }
    Engine::RecordTypes::Register<EnemiesDatabase>("EnemiesDatabase");
    Engine::ComponentRegistry::Register<EnemyController>("EnemyController");
}

}  // namespace Lumaris::Ironpact
