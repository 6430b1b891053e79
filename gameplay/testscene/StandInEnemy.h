#pragma once

#include <string>
#include <vector>

#include "core/tween/TweenHandle.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

// A test fixture, not one of the game's enemies: it stands where it was placed, dies on a script and
// throws what it carries as an enemy would.
class StandInEnemy : public Engine::Behaviour, public IEnemyBehavior {
public:
    static constexpr int FIRST_BOSS_TYPE = 100;

    static constexpr float FALL_DURATION = 0.4f;
    static constexpr float LIE_DURATION = 1.2f;

    float hp = 100.0f;
    float targetRingSize = 1.0f;
    // Topples over at death and lies a moment before it goes, instead of vanishing at once.
    bool fallOnDeath = false;
    // Shown only while the stand-in is elite.
    Engine::Ref<Engine::GameObject> eliteMark;
    Engine::Color iconTint = Engine::Color::white;
    std::string iconSprite;

    void SetEnemyData(int type, bool elite) override;
    void SetPatrollingPoints(const std::vector<Engine::Vector3>& points) override { patrolPoints = points; }
    void Initialise() override { isInitialised = true; }
    void Unload() override { isInitialised = false; }
    void ResetDrop() override { drops.clear(); }
    void AddDrop(const DropData& drop) override { drops.push_back(drop); }
    bool IsDead() const override { return isDead; }
    EnemyTier Tier() const override;
    Engine::Transform* EnemyTransform() const override { return transform(); }
    // Dies once the hits add up to its health.
    void TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                    const Engine::Vector3& projectileDirection) override;
    void Stun(float duration) override { stunnedFor = duration; }
    float TargetRingSize() const override { return targetRingSize; }
    Engine::Color IconTint() const override { return iconTint; }
    std::string IconSprite() const override { return iconSprite; }

    // Throws its drops and reports the kill.
    void Die();
    void OnDestroy() override;

    bool IsInitialised() const { return isInitialised; }
    int EnemyType() const { return enemyType; }
    float Health() const { return health; }
    float StunnedFor() const { return stunnedFor; }
    const std::vector<DropData>& Drops() const { return drops; }
    const std::vector<Engine::Vector3>& PatrolPoints() const { return patrolPoints; }

private:
    void Fall();

    int enemyType = 0;
    bool isElite = false;
    bool isDead = false;
    bool isInitialised = false;
    float health = 0.0f;
    float stunnedFor = 0.0f;
    std::vector<DropData> drops;
    std::vector<Engine::Vector3> patrolPoints;
    TweenCaseHandle fallCase;
};
IRONPACT_REFLECT(StandInEnemy, hp, targetRingSize, fallOnDeath, eliteMark, iconTint, iconSprite)

}  // namespace Lumaris::Ironpact
