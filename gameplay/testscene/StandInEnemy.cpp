#include "gameplay/testscene/StandInEnemy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/drop/Drop.h"
#include "gameplay/drop/WeaponCardDropBehaviour.h"
#include "gameplay/level/LevelController.h"

namespace Lumaris::Ironpact {

void StandInEnemy::SetEnemyData(int type, bool elite) {
    enemyType = type;
    isElite = elite;
    isDead = false;
    health = hp;
}

void StandInEnemy::TakeDamage(float damage, const Engine::Vector3& /*projectilePosition*/,
                              const Engine::Vector3& /*projectileDirection*/) {
    if (isDead) {
        return;
    }
    health -= damage;
    if (health <= 0.0f) {
        Die();
    }
}

EnemyTier StandInEnemy::Tier() const {
    if (enemyType >= FIRST_BOSS_TYPE) {
        return EnemyTier::Boss;
    }
    return isElite ? EnemyTier::Elite : EnemyTier::Regular;
}

void StandInEnemy::Die() {
    if (isDead) {
        return;
    }
    isDead = true;
    const Engine::Vector3 at = transform()->position();
    for (const DropData& drop : drops) {
        if (drop.dropType == DropableItemType::WeaponCard) {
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
    gameObject()->SetActive(false);
    OnDiedEvent.Invoke(this);
    LevelSystem::LevelController::OnEnemyKilled(this);
}

}  // namespace Lumaris::Ironpact
