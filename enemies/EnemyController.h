#pragma once

#include "enemies/EnemiesDatabase.h"
#include "enemies/IEnemySource.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris::Ironpact {

// The game scene's enemy kinds: it rescales their stats to the player and gives rooms their templates.
class EnemyController : public Engine::Behaviour, public IEnemySource {
public:
    Engine::RecordRef<EnemiesDatabase> database;

    // Whether a hit alone no longer makes a patrolling enemy notice the player.
    static inline bool IgnoreAttackAfterDamage = false;

    static EnemiesDatabase* Database() { return instance ? instance->database.Get() : nullptr; }

    void Awake() override;
    void OnDestroy() override;

    // Once per game scene, by the game controller's start-up.
    void Initialise();
    // When gameplay starts: the selected character's health and the live gun's average damage.
    static void OnLevelWillBeStarted();

    const Engine::ObjectTemplate* GetEnemyPrefab(int enemyType) const override;
    // The kind's data; null when the database is empty or missing.
    EnemyData* GetEnemyData(int enemyType) const;

    static EnemyController* Instance() { return instance; }

private:
    static inline EnemyController* instance = nullptr;
};
IRONPACT_REFLECT(EnemyController, database)

}  // namespace Lumaris::Ironpact
