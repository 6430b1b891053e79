/*
 * Gathers the level system's configuration in one record that is filled through reflection and
 * read through plain getters. Referenced assets are resolved when a getter is called, while the
 * chests and level types are held by value. Initialise has to run before level types are looked
 * up, because it builds the private index from the list; Unload empties that index again.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/drop/DropableItemSettings.h"
#include "gameplay/level/ChestData.h"
#include "gameplay/level/LevelTypeSettings.h"
#include "gameplay/level/LevelsDatabase.h"
#include "progression/currency/CurrencyPrice.h"

namespace Lumaris::LevelSystem {

// What the level system needs: the worlds, the player's character, the chests, the drops, the level
// previews and the price of a revive.
class GameSettings {
public:
    Engine::RecordRef<LevelSystem::LevelsDatabase> levelsDatabase;
    Engine::RecordRef<Engine::ObjectTemplate> playerPrefab;
    // The level controller grants invulnerability after a revive only when this is above zero.
    float invulnerabilityAfrerReviveDuration = 0.0f;
    bool useAttackButton = false;
    Engine::RecordRef<Engine::NavMeshData> navMeshData;
    Engine::RecordRef<Engine::ObjectTemplate> backWallCollider;
    // Held by value, together with the pool each chest makes, so copying an entry shares its pool
    // instead of making a second one.
    std::vector<LevelSystem::ChestData> chestData;
    Engine::RecordRef<DropableItemSettings> dropSettings;
    std::vector<Ironpact::LevelTypeSettings> levelTypes;
    std::string defaultWorldSprite;
    CurrencyPrice revivePrice;

    // Some getters bear the name of the type they return, which hides that type inside the class;
    // hence the qualified LevelSystem:: names here.
    LevelSystem::LevelsDatabase* LevelsDatabase() const { return levelsDatabase.Get(); }
    const Engine::ObjectTemplate* PlayerPrefab() const { return playerPrefab.Get(); }
    float InvulnerabilityAfrerReviveDuration() const { return invulnerabilityAfrerReviveDuration; }
    bool UseAttackButton() const { return useAttackButton; }
    Engine::NavMeshData* NavMeshData() const { return navMeshData.Get(); }
    const Engine::ObjectTemplate* BackWallCollider() const { return backWallCollider.Get(); }
    const std::vector<LevelSystem::ChestData>& ChestData() const { return chestData; }
    const std::string& DefaultWorldSprite() const { return defaultWorldSprite; }
    const CurrencyPrice& RevivePrice() const { return revivePrice; }

    void Initialise();
    void Unload();
    // Null (with an error logged) for a type without settings.
    Ironpact::LevelTypeSettings* GetLevelSettings(LevelType levelType);
    // Null (with an error logged) for a type without a chest.
    LevelSystem::ChestData* GetChestData(LevelChestType chestType);

private:
    // Maps a type to its position in levelTypes, not to a pointer. Reordering or removing entries
    // after Initialise would make the positions point at the wrong settings.
    std::map<LevelType, std::size_t> levelTypesLink;
};
// The index is left out of the list because Initialise derives it from levelTypes.
IRONPACT_REFLECT(GameSettings, levelsDatabase, playerPrefab, invulnerabilityAfrerReviveDuration,
                 useAttackButton, navMeshData, backWallCollider, chestData, dropSettings, levelTypes,
                 defaultWorldSprite, revivePrice)

}  // namespace Lumaris::LevelSystem
