#include "gameplay/game/GameplayTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "gameplay/chest/InGameChestBehavior.h"
#include "gameplay/chest/RewardedChestBehavior.h"
#include "gameplay/drop/HealDropBehaviour.h"
#include "gameplay/drop/ItemDropBehaviour.h"
#include "gameplay/drop/WeaponCardDropBehaviour.h"
#include "gameplay/game/GameController.h"
#include "gameplay/game/MainMenuController.h"
#include "gameplay/level/GateExitPointBehaviour.h"
#include "gameplay/level/LevelPreviewBossBehaviour.h"
#include "gameplay/level/LevelPreviewDefaultBehaviour.h"
#include "gameplay/level/LevelPreviewSimpleBehaviour.h"
#include "gameplay/level/ObjectEnabler.h"
#include "gameplay/level/PedestalBehavior.h"
#include "gameplay/testscene/GameTestScript.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "gameplay/testscene/StandInEnemy.h"
#include "gameplay/testscene/StandInEnemySource.h"

namespace Lumaris::Ironpact {
namespace {

template <typename T>
void RegisterOnce(const char* name) {
    if (!Engine::ComponentRegistry::Find(name)) {
        Engine::ComponentRegistry::Register<T>(name);
    }
}

}  // namespace

void RegisterGameplayTypes() {
    RegisterOnce<GameController>("GameController");
    RegisterOnce<MainMenuController>("MainMenuController");
    RegisterOnce<LevelSystem::GateExitPointBehaviour>("GateExitPointBehaviour");
    RegisterOnce<ItemDropBehaviour>("ItemDropBehaviour");
    RegisterOnce<HealDropBehaviour>("HealDropBehaviour");
    RegisterOnce<WeaponCardDropBehaviour>("WeaponCardDropBehaviour");
    RegisterOnce<InGameChestBehavior>("InGameChestBehavior");
    RegisterOnce<RewardedChestBehavior>("RewardedChestBehavior");
    RegisterOnce<LevelSystem::PedestalBehavior>("PedestalBehavior");
    RegisterOnce<LevelSystem::ObjectEnabler>("ObjectEnabler");
    RegisterOnce<LevelSystem::LevelPreviewDefaultBehaviour>("LevelPreviewDefaultBehaviour");
    RegisterOnce<LevelSystem::LevelPreviewBossBehaviour>("LevelPreviewBossBehaviour");
    RegisterOnce<LevelSystem::LevelPreviewSimpleBehaviour>("LevelPreviewSimpleBehaviour");
    RegisterOnce<StandInCharacter>("StandInCharacter");
    RegisterOnce<StandInEnemy>("StandInEnemy");
    RegisterOnce<StandInEnemySource>("StandInEnemySource");
    RegisterOnce<GameTestScript>("GameTestScript");
}

}  // namespace Lumaris::Ironpact
