/*
 * Stands in for the player's character with just enough behaviour to run a level: it walks to an
 * open exit, picks up items, approaches chests, takes damage and dies. Activate and Disable gate
 * the walking, and Reload revives it. Death and invulnerability end through delayed calls, which
 * are stopped on destruction because the invulnerability call captures this object.
 */
#include "gameplay/testscene/StandInCharacter.h"

#include "core/physics/PhysicsHelper.h"
#include "core/tween/Tween.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/chest/AbstractChestBehavior.h"
#include "gameplay/drop/IDropableItem.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/ExitPointBehaviour.h"
#include "gameplay/level/LevelController.h"

namespace Lumaris::Ironpact {

Engine::Transform* StandInCharacter::CharacterTransform() const {
    return transform();
}

void StandInCharacter::SetPosition(const Engine::Vector3& position) {
    transform()->SetPosition(position);
}

void StandInCharacter::Reload(bool resetHealth) {
    isDead = false;
    // A revival within the death delay must cancel the pending report, or the level would be told
    // of a death already undone.
    deathCall.KillActive();
    if (resetHealth) {
        health = static_cast<float>(maxHealth);
    }
}

void StandInCharacter::Activate(bool /*check*/) {
    isActive = true;
    isMoving = true;
    gameObject()->SetActive(true);
}

void StandInCharacter::Disable() {
    isActive = false;
    isMoving = false;
}

void StandInCharacter::MoveForwardAndDisable(float /*duration*/) {
    Disable();
}

void StandInCharacter::MakeInvulnerable(float duration) {
    invulnerable = true;
    // Without this, an earlier window would end a later one: 2 s granted at time 0 and again at
    // time 1 should last until 3, not 2.
    invulnerabilityCall.KillActive();
    invulnerabilityCall = Tween::DelayedCall(duration, [this] { invulnerable = false; });
}

void StandInCharacter::OnItemPicked(IDropableItem& item) {
    ++itemsPicked;
    const DropData& drop = item.GetDropData();
    if (drop.IsCoins()) {
        pickedCoins += drop.amount;
        // Rewarded coins are reported by a separate call, but both kinds count toward pickedCoins.
        if (item.IsRewarded()) {
            LevelSystem::LevelController::OnRewardedCoinPicked(drop.amount);
        } else {
            LevelSystem::LevelController::OnCoinPicked(drop.amount);
        }
    } else if (drop.dropType == DropableItemType::Heal) {
        // Healing stops at the maximum: 90 of 100 plus 25 gives 100.
        health = std::min(static_cast<float>(maxHealth), health + static_cast<float>(drop.amount));
    }
}

void StandInCharacter::Update() {
    if (isActive && isMoving && walkToOpenExit && !isDead) {
        WalkToOpenExit();
    }
}

void StandInCharacter::WalkToOpenExit() {
    for (LevelSystem::ExitPointBehaviour* exit : LevelSystem::ActiveRoom::ExitPoints()) {
        // Walks to the first activated exit in the room's list, which need not be the nearest.
        if (!exit->IsExitActivated()) {
            continue;
        }
        Engine::Vector3 target = exit->transform()->position();
        Engine::Vector3 position = transform()->position();
        // Keeps the walk level, whatever the exit's height.
        target.y = position.y;
        const Engine::Vector3 toTarget = target - position;
        const float distance = Engine::Vectors::Magnitude(toTarget);
        const float step = speed * Engine::Time::deltaTime;
        // Moves by a fraction of the remaining vector: a step of 0.1 over a distance of 2 covers
        // 0.05 of it. Within one step it lands exactly on the target, which prevents overshooting
        // and a division by zero.
        transform()->SetPosition(distance <= step ? target : position + toTarget * (step / distance));
        return;
    }
}

void StandInCharacter::OnTriggerEnter(Engine::Collider& other) {
    if (!isActive || isDead) {
        return;
    }
    Engine::GameObject* object = other.gameObject();
    if (object->CompareTag(PhysicsHelper::TAG_CHEST)) {
        if (auto* chest = object->GetComponent<AbstractChestBehavior>()) {
            chest->ChestApproached();
        }
        return;
    }
    // The picked test keeps an item from being counted twice if it triggers again.
    if (auto* item = object->GetComponent<IDropableItem>();
        item && !item->IsPicked() && item->IsPickable(*this)) {
        item->Pick(true);
        OnItemPicked(*item);
    }
}

void StandInCharacter::OnTriggerExit(Engine::Collider& other) {
    Engine::GameObject* object = other.gameObject();
    // Unlike entering, leaving isn't gated on being active or alive, so a chest still hears that a
    // dead character has left.
    if (object && object->CompareTag(PhysicsHelper::TAG_CHEST)) {
        if (auto* chest = object->GetComponent<AbstractChestBehavior>()) {
            chest->ChestLeft();
        }
    }
}

bool StandInCharacter::TakeDamage(float damage) {
    // False tells the caller that the hit had no effect.
    if (isDead || invulnerable) {
        return false;
    }
    health = std::clamp(health - damage, 0.0f, static_cast<float>(maxHealth));
    if (health <= 0.0f) {
        Die();
    }
    return true;
}

void StandInCharacter::Die() {
    // Lets OnDied and the delayed report happen once per life, whether death comes from damage or
    // a direct call.
    if (isDead) {
        return;
    }
    isDead = true;
    health = 0.0f;
    isMoving = false;
    OnDied.Invoke();
    deathCall = Tween::DelayedCall(DEATH_DELAY, [] { LevelSystem::LevelController::OnPlayerDied(); });
}

void StandInCharacter::OnDestroy() {
    deathCall.KillActive();
    invulnerabilityCall.KillActive();
    // Another character may have become the live one by now, and its registration must stay.
    if (Live() == this) {
        SetLive(nullptr);
    }
}

}  // namespace Lumaris::Ironpact
