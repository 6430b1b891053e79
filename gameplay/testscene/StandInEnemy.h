#pragma once

#include <vector>

#include "enemies/IEnemyBehavior.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris::Ironpact {

// A test fixture, not one of the game's enemies: it stands where it was placed, dies on a script and
// throws what it carries as an enemy would.
class StandInEnemy : public Engine::Behaviour, public IEnemyBehavior {
public:
    static constexpr int FIRST_BOSS_TYPE = 100;

    void SetEnemyData(int type, bool elite) override;
    void SetPatrollingPoints(const std::vector<Engine::Vector3>& points) override { patrolPoints = points; }
    void Initialise() override { isInitialised = true; }
    void Unload() override { isInitialised = false; }
    void ResetDrop() override { drops.clear(); }
    void AddDrop(const DropData& drop) override { drops.push_back(drop); }
    bool IsDead() const override { return isDead; }
    EnemyTier Tier() const override;

    // Throws its drops and reports the kill.
    void Die();

    bool IsInitialised() const { return isInitialised; }
    int EnemyType() const { return enemyType; }
    const std::vector<DropData>& Drops() const { return drops; }
    const std::vector<Engine::Vector3>& PatrolPoints() const { return patrolPoints; }

private:
    int enemyType = 0;
    bool isElite = false;
    bool isDead = false;
    bool isInitialised = false;
    std::vector<DropData> drops;
    std::vector<Engine::Vector3> patrolPoints;
};
IRONPACT_REFLECT(StandInEnemy)

}  // namespace Lumaris::Ironpact
