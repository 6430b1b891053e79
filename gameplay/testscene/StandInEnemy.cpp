#include "gameplay/testscene/StandInEnemy.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/drop/Drop.h"
#include "gameplay/drop/WeaponCardDropBehaviour.h"
#include "gameplay/level/LevelController.h"

namespace Lumaris::Ironpact {

// Health starts at 0 and is filled from hp here, so this must run before hits can count against
// hp.
void StandInEnemy::SetEnemyData(int type, bool elite) {
    enemyType = type;
    isElite = elite;
    isDead = false;
    health = hp;
    if (eliteMark) {
        eliteMark->SetActive(elite);
    }
}

void StandInEnemy::TakeDamage(float damage, const Engine::Vector3& /*projectilePosition*/,
                              const Engine::Vector3& /*projectileDirection*/) {
    if (isDead) {
        return;
    }
    health -= damage;
    // Reaching exactly 0 kills: with hp 100, hits of 60 and 40 leave 0 and call Die.
    if (health <= 0.0f) {
        Die();
    }
}

EnemyTier StandInEnemy::Tier() const {
    // The boss test comes first, so type 100 is a Boss even when marked elite, while an elite of
    // type 99 is Elite.
    if (enemyType >= FIRST_BOSS_TYPE) {
        return EnemyTier::Boss;
    }
    return isElite ? EnemyTier::Elite : EnemyTier::Regular;
}

void StandInEnemy::Die() {
    if (isDead) {
        return;
    }
    // Set before drops and callbacks run, so a handler that damages or kills this enemy again
    // returns early instead of dropping and reporting twice.
    isDead = true;
    const Engine::Vector3 at = transform()->position();
    for (const DropData& drop : drops) {
        if (drop.dropType == DropableItemType::WeaponCard) {
            // Cards are thrown one object per unit, since each needs its own card type set: an
            // amount of 3 makes three drops. Other drops make one call that passes the whole
            // amount in the drop data.
            for (int i = 0; i < drop.amount; ++i) {
                if (Engine::GameObject* card = LevelSystem::Drop::DropItem(
                        drop, at, Engine::Vector3{0.0f}, LevelSystem::DropFallingStyle::Default, 0.6f)) {
                    if (auto* cardItem = card->GetComponent<WeaponCardDropBehaviour>()) {
                        cardItem->SetCardData(drop.cardType);
                    }
                }
            }
        } else if (drop.amount > 0) {
            LevelSystem::Drop::DropItem(drop, at, Engine::Vector3{0.0f}, LevelSystem::DropFallingStyle::Coin,
                                        0.5f);
        }
    }
    if (fallOnDeath) {
        Fall();
    } else {
        gameObject()->SetActive(false);
    }
    // Listeners of this enemy hear of the death before the level does, and by then the drops are
    // thrown and isDead is true.
    OnDiedEvent.Invoke(this);
    LevelSystem::LevelController::OnEnemyKilled(this);
}

// Tips the body by -90 degrees about x in 0.4 s, then leaves it lying for 1.2 s, so the object
// goes inactive about 1.6 s after death.
void StandInEnemy::Fall() {
    Engine::Ref<Engine::GameObject> self = gameObject();
    fallCase = TransformTweenCases::DORotate(
                   this, transform()->eulerAngles() + Engine::Vector3{-90.0f, 0.0f, 0.0f}, FALL_DURATION)
                   .SetEasing(Ease::Type::QuadIn)
                   .OnComplete([self] {
                       // fallCase holds the rotation, not this delayed call, so the call carries
                       // its own reference and tests it before use.
                       Tween::DelayedCall(LIE_DURATION, [self] {
                           if (self) {
                               self->SetActive(false);
                           }
                       });
                   });
}

void StandInEnemy::OnDestroy() {
    fallCase.KillActive();
}

}  // namespace Lumaris::Ironpact
