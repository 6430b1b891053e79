/*
 * Declares the grenade thrower, with separate prefabs for ordinary and elite tiers. The hand-held
 * grenade is a different object from the thrown one and is only shown or hidden.
 */
#pragma once

#include "enemies/BaseEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"

namespace Lumaris::Ironpact {

// The grenade kind: throws a grenade at the player at its animation's key frame.
class GrenaderEnemyBehavior : public BaseEnemyBehavior {
public:
    Engine::RecordRef<Engine::ObjectTemplate> grenadePrefab;
    Engine::RecordRef<Engine::ObjectTemplate> eliteGrenadePrefab;
    // Optional: without it the grenade starts from the enemy's own position.
    Engine::Ref<Engine::Transform> grenadeStartPosition;
    Engine::Ref<Engine::GameObject> grenadeObject;

    void Awake() override;
    void FixedUpdate() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;

private:
    void ThrowGrenade();
    void SetShooting(bool shooting);
};
IRONPACT_REFLECT_DERIVED(GrenaderEnemyBehavior, BaseEnemyBehavior, grenadePrefab, eliteGrenadePrefab,
                         grenadeStartPosition, grenadeObject)

}  // namespace Lumaris::Ironpact
