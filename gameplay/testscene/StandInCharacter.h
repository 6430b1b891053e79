#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/navigation/INavMeshAgent.h"

namespace Lumaris::Ironpact {

// A test fixture, not the game's character: a capsule that picks up items, opens chests by standing
// next to them, walks by itself to an open exit when told to, and dies on a script.
class StandInCharacter : public Engine::Behaviour, public ICharacterBehaviour, public INavMeshAgent {
public:
    static constexpr float DEATH_DELAY = 0.5f;

    int maxHealth = 100;
    float speed = 6.0f;
    bool walkToOpenExit = false;

    // ICharacterBehaviour
    Engine::Transform* CharacterTransform() const override;
    void SetPosition(const Engine::Vector3& position) override;
    void Reload(bool resetHealth) override;
    void Activate(bool check) override;
    void ActivateMovement() override { isMoving = true; }
    void ActivateAgent() override { isAgentActive = true; }
    void DisableAgent() override { isAgentActive = false; }
    void Disable() override;
    void MoveForwardAndDisable(float duration) override;
    void ResetDetector() override {}
    void MakeInvulnerable(float duration) override;
    void HideHealthbar() override {}  // it has no bar
    int CurrentHealth() const override { return static_cast<int>(health); }
    int MaxHealth() const override { return maxHealth; }
    bool IsDead() const override { return isDead; }
    void OnItemPicked(IDropableItem& item) override;
    // Loses health; at 0 the character dies and tells the level half a second later.
    bool TakeDamage(float damage) override;
    void TryAddClosestEnemy(IEnemyBehavior& /*enemy*/) override {}
    VirtualCameraCase* MainCameraCase() const override { return nullptr; }

    // INavMeshAgent
    void OnNavMeshUpdated() override { onNavMesh = true; }

    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

    void Die();

    bool IsActive() const { return isActive; }
    bool IsInvulnerable() const { return invulnerable; }
    int PickedCoins() const { return pickedCoins; }
    int ItemsPicked() const { return itemsPicked; }

private:
    void WalkToOpenExit();

    float health = 100.0f;
    bool isDead = false;
    bool isActive = false;
    bool isMoving = false;
    bool isAgentActive = false;
    bool onNavMesh = false;
    bool invulnerable = false;
    int pickedCoins = 0;
    int itemsPicked = 0;
    TweenCaseHandle deathCall;
    TweenCaseHandle invulnerabilityCall;
};
IRONPACT_REFLECT(StandInCharacter, maxHealth, speed, walkToOpenExit)

}  // namespace Lumaris::Ironpact
