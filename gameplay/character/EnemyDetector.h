#pragma once

#include <vector>

#include "engine/physics/SphereCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "gameplay/character/EnemyHandle.h"

namespace Lumaris::Ironpact {

class IEnemyDetector;

// The enemies inside the character's weapon range, by their trigger sphere, in order of entry. Tells
// its owner whenever the closest living one changes.
class EnemyDetector : public Engine::Behaviour {
public:
    float checkDelay = 1.0f;

    void Initialise(IEnemyDetector* owner);
    void SetRadius(float radius);
    // Forgets every enemy without a report.
    void Reload();
    // For an enemy that arrives inside without crossing the border.
    void TryAddClosestEnemy(IEnemyBehavior& enemy);
    void OnEnemyDied(IEnemyBehavior* enemy);
    void RemoveEnemy(IEnemyBehavior* enemy);
    void UpdateClosestEnemy();

    Engine::SphereCollider* DetectorCollider() const { return detectorCollider.Get(); }
    // The living entries, in order of entry.
    std::vector<IEnemyBehavior*> DetectedEnemies() const;
    int DetectedEnemiesCount() const { return detectedEnemiesCount; }
    IEnemyBehavior* ClosestEnemy() const { return closestEnemy.Get(); }
    float DetectorRadius() const;

    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    static IEnemyBehavior* EnemyOf(Engine::Collider& other);
    bool IsListed(const IEnemyBehavior* enemy) const;
    void Add(IEnemyBehavior& enemy);
    // Entries whose enemy was destroyed without an exit report leave the list.
    void DropDestroyed();
    bool IsOwnerAlive() const;

    Engine::Ref<Engine::SphereCollider> detectorCollider;
    int detectedEnemiesCount = 0;
    std::vector<EnemyHandle> detectedEnemies;
    EnemyHandle closestEnemy;
    float nextClosestCheckTime = 0.0f;
    IEnemyDetector* enemyDetector = nullptr;
    Engine::Ref<Engine::Component> ownerComponent;
};
IRONPACT_REFLECT(EnemyDetector, checkDelay)

}  // namespace Lumaris::Ironpact
