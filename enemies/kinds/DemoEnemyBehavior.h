#pragma once

#include "enemies/BaseEnemyBehavior.h"

namespace Lumaris::Ironpact {

// The demolition kind: walks up with a lit fuse and blows itself up, hurting the player and every
// other enemy in the blast.
class DemoEnemyBehavior : public BaseEnemyBehavior {
public:
    static const int ANIMATOR_ATTACK_HASH;
    static constexpr float CIRCLE_GROW_DURATION = 1.66f;

    float explosionRadius = 3.0f;
    Engine::Ref<Engine::GameObject> explosionCircle;
    Engine::Ref<Engine::Transform> bombBone;
    Engine::Ref<Engine::GameObject> bombObj;
    Engine::Ref<Engine::GameObject> fuseObj;
    Engine::Ref<Engine::Behaviour> weaponRigBehavior;

    void Awake() override;
    void Initialise() override;
    void Update() override;
    void Attack() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    void OnDeath() override;
    void Unload() override;
    void OnDestroy() override;

    void LightUpFuse();
    bool Exploded() const { return exploded; }

private:
    void Explode();
    void HurtOtherEnemies();

    TweenCaseHandle explosionRadiusScaleCase;
    bool exploded = false;
    int explosionParticleHash = 0;
    int explosionDecalParticleHash = 0;
};
IRONPACT_REFLECT_DERIVED(DemoEnemyBehavior, BaseEnemyBehavior, explosionRadius, explosionCircle, bombBone,
                         bombObj, fuseObj, weaponRigBehavior)

}  // namespace Lumaris::Ironpact
