/*
 * Runs the shared life of a player's projectile: Initialise arms it, FixedUpdate moves it and
 * OnTriggerEnter sorts what it touches into obstacles and enemies. Damage is dealt here, and
 * subclasses add their effects through OnEnemyHitted and OnObstacleHitted. The time-limit call is
 * the state to watch, as it must not survive into the next use of the object.
 */
#include "gameplay/projectiles/PlayerBulletBehavior.h"

#include "core/physics/PhysicsHelper.h"
#include "core/tween/Tween.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Ironpact {

void PlayerBulletBehavior::Initialise(float newDamage, float newSpeed, IEnemyBehavior* target,
                                      float autoDisableTime, bool disableOnHit) {
    damage = newDamage;
    speed = newSpeed;
    currentTarget = EnemyHandle(target);
    autoDisableOnHit = disableOnHit;
    // A timer still running from the previous shot would switch this one off too early.
    disableTweenCase.KillActive();
    disableTweenCase.Reset();
    if (autoDisableTime > 0.0f) {
        // The timer holds a reference to the object, tested when it fires, so it doesn't depend on
        // this behaviour still existing.
        Engine::Ref<Engine::GameObject> self = gameObject();
        disableTweenCase = Tween::DelayedCall(autoDisableTime, [self] {
            if (self) {
                self->SetActive(false);
            }
        });
    }
}

void PlayerBulletBehavior::FixedUpdate() {
    MoveForward();
}

void PlayerBulletBehavior::MoveForward() {
    // Distance per physics step: a speed of 20 with a step of 0.02 s moves 0.4 units.
    if (speed != 0.0f) {
        Engine::Transform* self = transform();
        self->SetPosition(self->position() + self->forward() * speed * Engine::Time::fixedDeltaTime);
    }
}

void PlayerBulletBehavior::OnTriggerEnter(Engine::Collider& other) {
    if (other.gameObject()->layer() != PhysicsHelper::LAYER_ENEMY()) {
        OnObstacleHitted();
        return;
    }
    auto* enemy = other.gameObject()->GetComponent<IEnemyBehavior>();
    // A dead enemy, or an enemy-layer object without the behaviour, doesn't stop the projectile.
    if (!enemy || enemy->IsDead()) {
        return;
    }
    // Only a hit that ends the projectile ends its timer: a hopping bolt keeps its time limit.
    if (autoDisableOnHit) {
        SwitchOff();
    }
    const float dealt = CharacterBehaviour::NoDamage() ? 0.0f : damage;
    // Damage comes before the hook, so OnEnemyHitted may see an enemy this hit has just killed,
    // and a change it makes to damage counts only from the next hit.
    enemy->TakeDamage(dealt, transform()->position(), transform()->forward());
    OnEnemyHitted(*enemy);
}

void PlayerBulletBehavior::OnObstacleHitted() {
    SwitchOff();
}

void PlayerBulletBehavior::SwitchOff() {
    disableTweenCase.KillActive();
    gameObject()->SetActive(false);
}

void PlayerBulletBehavior::OnDisable() {
    disableTweenCase.KillActive();
}

void PlayerBulletBehavior::OnDestroy() {
    disableTweenCase.KillActive();
}

}  // namespace Lumaris::Ironpact
