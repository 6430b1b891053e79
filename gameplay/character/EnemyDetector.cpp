/*
 * Keeps the list of enemies in range and chooses the nearest living one for the owner. Enemies
 * come in by trigger or through TryAddClosestEnemy(), and go out on exit, death or destruction.
 * Adding and removing both end in UpdateClosestEnemy(), which calls the owner only when its choice
 * differs from the stored one. Update() repeats the choice at intervals, because enemies change
 * their distance without crossing the border. Initialise() has to come first, as it finds the
 * collider and subscribes to deaths.
 */
#include "gameplay/character/EnemyDetector.h"

#include <algorithm>
#include <limits>

#include "core/physics/PhysicsHelper.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/IEnemyDetector.h"

namespace Lumaris::Ironpact {

void EnemyDetector::Initialise(IEnemyDetector* owner) {
    enemyDetector = owner;
    ownerComponent = dynamic_cast<Engine::Component*>(owner);
    detectorCollider = GetComponent<Engine::SphereCollider>();
    detectedEnemies.clear();
    detectedEnemiesCount = 0;
    // Removing first keeps a single subscription when Initialise() runs again; otherwise each
    // death would be handled twice.
    IEnemyBehavior::OnDiedEvent.Remove(this, &EnemyDetector::OnEnemyDied);
    IEnemyBehavior::OnDiedEvent.Add(this, &EnemyDetector::OnEnemyDied);
}

void EnemyDetector::SetRadius(float radius) {
    if (Engine::SphereCollider* sphere = detectorCollider.Get()) {
        sphere->SetRadius(radius);
    }
}

float EnemyDetector::DetectorRadius() const {
    const Engine::SphereCollider* sphere = detectorCollider.Get();
    // Without a collider the radius is 0, so TryAddClosestEnemy() accepts only an enemy at exactly
    // the detector's position.
    return sphere ? sphere->radius() : 0.0f;
}

void EnemyDetector::Reload() {
    detectedEnemies.clear();
    detectedEnemiesCount = 0;
    // With the stored choice gone, the next enemy found counts as a change and is reported, even
    // if it is the same one as before.
    closestEnemy.Reset();
}

std::vector<IEnemyBehavior*> EnemyDetector::DetectedEnemies() const {
    std::vector<IEnemyBehavior*> living;
    for (const EnemyHandle& entry : detectedEnemies) {
        if (IEnemyBehavior* enemy = entry.Get()) {
            living.push_back(enemy);
        }
    }
    return living;
}

bool EnemyDetector::IsListed(const IEnemyBehavior* enemy) const {
    return std::any_of(detectedEnemies.begin(), detectedEnemies.end(),
                       [enemy](const EnemyHandle& entry) { return entry.Is(enemy); });
}

void EnemyDetector::Add(IEnemyBehavior& enemy) {
    EnemyHandle entry(&enemy);
    if (!entry) {
        return;
    }
    detectedEnemies.push_back(entry);
    ++detectedEnemiesCount;
    UpdateClosestEnemy();
}

void EnemyDetector::TryAddClosestEnemy(IEnemyBehavior& enemy) {
    if (IsListed(&enemy)) {
        UpdateClosestEnemy();
        return;
    }
    Engine::Transform* enemyTransform = enemy.EnemyTransform();
    // Measures to the enemy's position, not to the edge of its collider: with a radius of 5, an
    // enemy centred 5.2 away is left out even if its collider reaches into the sphere.
    if (enemyTransform &&
        Engine::Vectors::Distance(transform()->position(), enemyTransform->position()) <= DetectorRadius()) {
        Add(enemy);
    }
}

void EnemyDetector::OnEnemyDied(IEnemyBehavior* enemy) {
    RemoveEnemy(enemy);
}

void EnemyDetector::RemoveEnemy(IEnemyBehavior* enemy) {
    const auto found = std::find_if(detectedEnemies.begin(), detectedEnemies.end(),
                                    [enemy](const EnemyHandle& entry) { return entry.Is(enemy); });
    // Normal when an enemy dies inside the sphere and its exit follows: the first call removes it
    // and the second finds nothing.
    if (found == detectedEnemies.end()) {
        return;
    }
    detectedEnemies.erase(found);
    --detectedEnemiesCount;
    UpdateClosestEnemy();
}

void EnemyDetector::DropDestroyed() {
    const auto gone = std::remove_if(detectedEnemies.begin(), detectedEnemies.end(),
                                     [](const EnemyHandle& entry) { return !entry; });
    detectedEnemies.erase(gone, detectedEnemies.end());
    detectedEnemiesCount = static_cast<int>(detectedEnemies.size());
}

void EnemyDetector::UpdateClosestEnemy() {
    // Must run before the loop, which uses entry.Get() without a null test.
    DropDestroyed();
    IEnemyBehavior* best = nullptr;
    if (detectedEnemiesCount > 0) {
        const Engine::Vector3 center = transform()->position();
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const EnemyHandle& entry : detectedEnemies) {
            IEnemyBehavior* enemy = entry.Get();
            Engine::Transform* enemyTransform = enemy->EnemyTransform();
            if (!enemyTransform || enemy->IsDead()) {
                continue;
            }
            // Squared distances sort the same way without a square root: 3 and 4 units compare as
            // 9 and 16. On a tie the strict comparison keeps the enemy that entered first.
            const float distance = Engine::Vectors::SqrMagnitude(enemyTransform->position() - center);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = enemy;
            }
        }
    }
    // The owner is called before closestEnemy is stored, so during the callback ClosestEnemy()
    // still returns the previous choice.
    if (best != closestEnemy.Get() && IsOwnerAlive()) {
        enemyDetector->OnCloseEnemyChanged(best);
    }
    closestEnemy = EnemyHandle(best);
}

// The owner may go first when a scene is torn down; the exits that follow must not reach it.
bool EnemyDetector::IsOwnerAlive() const {
    // An empty ownerComponent means the owner is not a component, so its lifetime cannot be
    // followed and it counts as alive.
    return enemyDetector && (ownerComponent.IsEmpty() || ownerComponent.IsAlive());
}

void EnemyDetector::Update() {
    // A single enemy has no rival to be compared with. With a checkDelay of 1, a check at 3.2
    // seconds allows the next one after 4.2.
    if (detectedEnemiesCount > 1 && Engine::Time::time > nextClosestCheckTime) {
        nextClosestCheckTime = static_cast<float>(Engine::Time::time) + checkDelay;
        UpdateClosestEnemy();
    }
}

IEnemyBehavior* EnemyDetector::EnemyOf(Engine::Collider& other) {
    if (!other.CompareTag(PhysicsHelper::TAG_ENEMY)) {
        return nullptr;
    }
    return other.gameObject()->GetComponent<IEnemyBehavior>();
}

void EnemyDetector::OnTriggerEnter(Engine::Collider& other) {
    IEnemyBehavior* enemy = EnemyOf(other);
    if (enemy && !IsListed(enemy)) {
        Add(*enemy);
    }
}

// A destroyed enemy's components no longer answer look-ups, so the entry is found by its object.
void EnemyDetector::OnTriggerExit(Engine::Collider& other) {
    const Engine::GameObject* leaving = other.gameObject();
    for (const EnemyHandle& entry : detectedEnemies) {
        if (entry.Owner() == leaving) {
            RemoveEnemy(entry.Get());
            // Leaving at once is required: the removal erases from the vector this loop is
            // walking, which invalidates its iterators.
            return;
        }
    }
}

void EnemyDetector::OnDestroy() {
    // The event is static and outlives this detector, so a subscription left behind would call
    // into a destroyed object.
    IEnemyBehavior::OnDiedEvent.Remove(this, &EnemyDetector::OnEnemyDied);
}

}  // namespace Lumaris::Ironpact
