/*
 * Steers a bolt through a list of living enemies, sorted once at launch. Each physics step prunes
 * the list, turns toward the front entry and moves forward; a hit removes the enemy struck, which
 * makes the next one the goal. The bolt ends when the list is empty or the hit goal is reached.
 * Hopping needs autoDisableOnHit to be false, since the base otherwise switches the bolt off at
 * its first hit.
 */
#include "gameplay/projectiles/TeslaBulletBehavior.h"

#include <algorithm>

#include "core/tween/TransformTweenCases.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/projectiles/CombatEffects.h"

namespace Lumaris::Ironpact {

namespace {
// Raises the aim point 1.5 units above the enemy's position.
const Engine::Vector3 AIM_OFFSET{0.0f, 1.5f, 0.0f};
}

void TeslaBulletBehavior::Initialise(float newDamage, float newSpeed, IEnemyBehavior* target,
                                     float autoDisableTime, bool disableOnHit, float stun) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, target, autoDisableTime, disableOnHit);
    stunDuration = stun;
    ClearTrail();
    scaleTweenCase.KillActive();
    transform()->SetLocalScale(Engine::Vector3{0.1f});
    scaleTweenCase = TransformTweenCases::DOScale(this, 1.0f, 0.25f).SetEasing(Ease::Type::CubicIn);
    hitsPerformed = 0;
    // Comes after the base has stored its fields. The target argument doesn't affect the order of
    // hops, which depends on distance alone.
    CollectTargets();
}

void TeslaBulletBehavior::CollectTargets() {
    targets.clear();
    ICharacterBehaviour* character = ICharacterBehaviour::Live();
    const Engine::Vector3 from = character && character->CharacterTransform()
                                     ? character->CharacterTransform()->position()
                                     : transform()->position();
    std::vector<IEnemyBehavior*> alive = LevelSystem::ActiveRoom::GetAliveEnemies();
    // Squared distances give the same order without a square root, and the stable sort keeps the
    // room's order for ties. Distances are measured from the character, or from the bolt when
    // there is none, and aren't updated as enemies move.
    std::stable_sort(alive.begin(), alive.end(), [&from](IEnemyBehavior* a, IEnemyBehavior* b) {
        return Engine::Vectors::SqrMagnitude(a->EnemyTransform()->position() - from) <
               Engine::Vectors::SqrMagnitude(b->EnemyTransform()->position() - from);
    });
    for (IEnemyBehavior* enemy : alive) {
        targets.emplace_back(enemy);
    }
}

void TeslaBulletBehavior::FixedUpdate() {
    // Handles whose enemy is gone are dropped first; the IsDone test then also guarantees that
    // front() has an entry.
    std::erase_if(targets, [](const EnemyHandle& enemy) { return !enemy; });
    if (IsDone()) {
        DisableBullet();
        return;
    }
    IEnemyBehavior* first = targets.front().Get();
    TurnToward(first->EnemyTransform()->position() + AIM_OFFSET);
    MoveForward();
    // A front enemy that died by other means is dropped after this step, so the bolt turns to the
    // next one on the following step.
    if (first->IsDead()) {
        targets.erase(targets.begin());
    }
}

void TeslaBulletBehavior::TurnToward(const Engine::Vector3& point) {
    const Engine::Vector3 toPoint = point - transform()->position();
    // Too close to give a direction, so the current heading is kept.
    if (Engine::Vectors::Magnitude(toPoint) <= 0.00001f) {
        return;
    }
    // Largest turn in one step: 0.02 s at 10 radians per second is 0.2 radians, about 11.5
    // degrees. The bolt therefore curves toward its goal instead of snapping to it.
    const float maxDegrees = Engine::Time::fixedDeltaTime * TURN_RADIANS_PER_SECOND * Engine::Mathf::Rad2Deg;
    transform()->SetRotation(Engine::Quaternions::RotateTowards(
        transform()->rotation(), Engine::Quaternions::LookRotation(Engine::Vectors::Normalized(toPoint)),
        maxDegrees));
}

void TeslaBulletBehavior::OnEnemyHitted(IEnemyBehavior& enemy) {
    enemy.Stun(stunDuration);
    CombatEffects::PlayAt(PARTICLE_HIT_HASH, transform()->position());
    ClearTrail();
    // Must precede the IsDone test below, so that hitting the last living enemy ends the bolt at
    // once.
    std::erase_if(targets, [&enemy](const EnemyHandle& target) {
        return !target || target.Get()->IsDead() || target.Is(&enemy);
    });
    ++hitsPerformed;
    // Reduced once, not on each hop: a bolt of 10 deals 10, then 3, then 3 again.
    if (hitsPerformed == 1) {
        damage *= HOP_DAMAGE_FACTOR;
    }
    if (IsDone()) {
        DisableBullet();
    }
}

void TeslaBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    CombatEffects::PlayAt(PARTICLE_WALL_HIT_HASH, transform()->position());
    DisableBullet();
}

bool TeslaBulletBehavior::IsDone() const {
    // With a goal of 3 but only 2 enemies, the bolt ends after the second hit.
    return targets.empty() || hitsPerformed >= targetsHitGoal;
}

void TeslaBulletBehavior::DisableBullet() {
    ClearTrail();
    SwitchOff();
}

void TeslaBulletBehavior::OnDisable() {
    PlayerBulletBehavior::OnDisable();
    scaleTweenCase.KillActive();
}

std::string TeslaBulletBehavior::MissingReference() const {
    return trailRenderer ? std::string() : "a tesla bolt needs its trail renderer";
}

void TeslaBulletBehavior::ClearTrail() {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

}  // namespace Lumaris::Ironpact
