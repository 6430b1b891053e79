/*
 * Ties the component classes of the game loop, guns and projectiles included, to the string names
 * they are registered under in the engine's component registry. All of it happens in one function
 * that has no branches, returns nothing and keeps no state of its own; the registry is reached
 * through static calls. A class and its string meet only in their own call here, so a new
 * component of this group needs both its include and its line. The function ends by handing over
 * to the separate registration of the character types, so a caller gets both groups from one call.
 */
#include "gameplay/game/GameplayTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "gameplay/cards/DroppedCardPanel.h"
#include "gameplay/character/CharacterTypes.h"
#include "gameplay/chest/InGameChestBehavior.h"
#include "gameplay/chest/RewardedChestBehavior.h"
#include "gameplay/drop/HealDropBehaviour.h"
#include "gameplay/drop/ItemDropBehaviour.h"
#include "gameplay/drop/WeaponCardDropBehaviour.h"
#include "gameplay/game/GameController.h"
#include "gameplay/game/MainMenuController.h"
#include "gameplay/guns/AK47GunBehavior.h"
#include "gameplay/guns/LavaGunBehavior.h"
#include "gameplay/guns/M4GunBehavior.h"
#include "gameplay/guns/MiniGunBehavior.h"
#include "gameplay/guns/MyMiniGunGunBehavior.h"
#include "gameplay/guns/MyPistolBehavior.h"
#include "gameplay/guns/ShotgunBehavior.h"
#include "gameplay/guns/TeslaGunBehavior.h"
#include "gameplay/level/GateExitPointBehaviour.h"
#include "gameplay/level/LevelPreviewBossBehaviour.h"
#include "gameplay/level/LevelPreviewDefaultBehaviour.h"
#include "gameplay/level/LevelPreviewSimpleBehaviour.h"
#include "gameplay/level/ObjectEnabler.h"
#include "gameplay/level/PedestalBehavior.h"
#include "gameplay/projectiles/GrenadeBehavior.h"
#include "gameplay/projectiles/LavaBulletBehavior.h"
#include "gameplay/projectiles/MinigunBulletBehavior.h"
#include "gameplay/projectiles/MyPistolBulletBehaviour.h"
#include "gameplay/projectiles/ShotgunBulletBehavior.h"
#include "gameplay/projectiles/TeslaBulletBehavior.h"
#include "gameplay/testscene/GameTestScript.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "gameplay/testscene/StandInEnemy.h"
#include "gameplay/testscene/StandInEnemySource.h"

namespace Lumaris::Ironpact {
// The compiler checks the template argument but not the string: a misspelt name still builds, and
// the entry is then filed under the wrong name. Renaming a class likewise leaves its string as it
// was until that is edited too. The strings leave out the namespace, so
// LevelSystem::PedestalBehavior goes in as PedestalBehavior, and two classes with the same short
// name would compete for one entry.
void RegisterGameplayTypes() {
    Engine::ComponentRegistry::RegisterIfAbsent<GameController>("GameController");
    Engine::ComponentRegistry::RegisterIfAbsent<MainMenuController>("MainMenuController");
    Engine::ComponentRegistry::RegisterIfAbsent<LevelSystem::GateExitPointBehaviour>(
        "GateExitPointBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<ItemDropBehaviour>("ItemDropBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<DroppedCardPanel>("DroppedCardPanel");
    Engine::ComponentRegistry::RegisterIfAbsent<HealDropBehaviour>("HealDropBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<WeaponCardDropBehaviour>("WeaponCardDropBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<InGameChestBehavior>("InGameChestBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<RewardedChestBehavior>("RewardedChestBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<LevelSystem::PedestalBehavior>("PedestalBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<LevelSystem::ObjectEnabler>("ObjectEnabler");
    Engine::ComponentRegistry::RegisterIfAbsent<LevelSystem::LevelPreviewDefaultBehaviour>(
        "LevelPreviewDefaultBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<LevelSystem::LevelPreviewBossBehaviour>(
        "LevelPreviewBossBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<LevelSystem::LevelPreviewSimpleBehaviour>(
        "LevelPreviewSimpleBehaviour");
    // The leading :: starts the lookup at global scope, where AK47GunBehavior is declared, outside
    // Lumaris::Ironpact. With it, a class of the same name added to this namespace later could not
    // be picked up by mistake.
    Engine::ComponentRegistry::RegisterIfAbsent<::AK47GunBehavior>("AK47GunBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<::M4GunBehavior>("M4GunBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<::MyMiniGunGunBehavior>("MyMiniGunGunBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<::MyPistolBehavior>("MyPistolBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<MiniGunBehavior>("MiniGunBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<ShotgunBehavior>("ShotgunBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<LavaGunBehavior>("LavaGunBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<TeslaGunBehavior>("TeslaGunBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<MinigunBulletBehavior>("MinigunBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<MyPistolBulletBehaviour>("MyPistolBulletBehaviour");
    Engine::ComponentRegistry::RegisterIfAbsent<ShotgunBulletBehavior>("ShotgunBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<TeslaBulletBehavior>("TeslaBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<LavaBulletBehavior>("LavaBulletBehavior");
    Engine::ComponentRegistry::RegisterIfAbsent<GrenadeBehavior>("GrenadeBehavior");
    // The test scene's components are registered without a condition, so their names are present
    // wherever this function has run, not just in the test scene.
    Engine::ComponentRegistry::RegisterIfAbsent<StandInCharacter>("StandInCharacter");
    Engine::ComponentRegistry::RegisterIfAbsent<StandInEnemy>("StandInEnemy");
    Engine::ComponentRegistry::RegisterIfAbsent<StandInEnemySource>("StandInEnemySource");
    Engine::ComponentRegistry::RegisterIfAbsent<GameTestScript>("GameTestScript");
    RegisterCharacterTypes();
}

}  // namespace Lumaris::Ironpact
