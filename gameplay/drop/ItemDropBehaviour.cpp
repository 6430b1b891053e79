/*
 * Runs a pooled item from throw to pick-up. Initialise clears what the last use left behind, Throw
 * starts two tweens, and the vertical one calls OnLanded, which schedules contact picking and, if
 * wanted, the automatic pick. Every pick goes through PickAndFly, where `isPicked` lets only the
 * first one act, and ends in ItemDisable. Tweens, delayed calls and event subscriptions all point
 * at this object, so they must be dropped before it is reused or destroyed.
 */
#include "gameplay/drop/ItemDropBehaviour.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/LevelController.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

void ItemDropBehaviour::Initialise(const DropData& data, float pickDelay, float autoDelay,
                                   bool /*ignoreCollector*/) {
    // A reused object may still carry calls and subscriptions from its last throw; dropping them
    // first also keeps the OnDied handler from being added twice.
    CancelPending();
    Unsubscribe();
    dropData = data;
    availableToPickDelay = pickDelay;
    autoPickDelay = autoDelay;
    isPicked = false;
    idleAnimating = false;
    ICharacterBehaviour::OnDied.Add(this, &ItemDropBehaviour::ItemDisable);
}

void ItemDropBehaviour::Throw(const Engine::Vector3& position,
                              const Engine::AnimationCurve& movemenHorizontalCurve,
                              const Engine::AnimationCurve& movementVerticalCurve, float time) {
    LevelSystem::LevelController::OnPlayerExitLevelEvent.Add(this, &ItemDropBehaviour::AutoPick);
    // Contact cannot pick the item in mid-air; OnLanded arranges for the trigger to come back on.
    SetTriggerEnabled(false);
    throwTweenCases[0] = TransformTweenCases::DOMoveXZ(this, position.x, position.z, time)
                             .SetCurveEasing(movemenHorizontalCurve);
    // Both tweens last `time`, and only this one reports the landing, so OnLanded runs once a
    // throw.
    throwTweenCases[1] = TransformTweenCases::DOMoveY(this, position.y, time)
                             .SetCurveEasing(movementVerticalCurve)
                             .OnComplete([this] { OnLanded(); });
}

void ItemDropBehaviour::OnLanded() {
    idleAnimating = true;
    pickableCall = Tween::DelayedCall(availableToPickDelay, [this] { SetTriggerEnabled(true); });
    // With a delay of zero or less the trigger opens at once, without waiting for the delayed
    // call.
    if (availableToPickDelay <= 0.0f) {
        SetTriggerEnabled(true);
    }
    if (autoPickDelay != NO_AUTO_PICK) {
        autoPickCall = Tween::DelayedCall(autoPickDelay, [this] { OnAutoPickTimer(); });
    }
}

// Only the pick this timer made is credited: an item already taken by contact or by the room exit gives
// nothing a second time.
void ItemDropBehaviour::OnAutoPickTimer() {
    if (isPicked) {
        return;
    }
    Pick(true);
    if (ICharacterBehaviour* character = ICharacterBehaviour::Live()) {
        character->OnItemPicked(*this);
    }
}

void ItemDropBehaviour::Drop() {
    idleAnimating = true;
    SetTriggerEnabled(true);
}

void ItemDropBehaviour::Pick(bool moveToPlayer) {
    const bool isCurrency = dropData.dropType == DropableItemType::Currency;
    PickAndFly(moveToPlayer, PICK_FLIGHT_HEIGHT, [isCurrency] {
        if (isCurrency && AudioController::Clips()) {
            AudioController::PlaySound(AudioController::Clips()->coinPickUp, 0.4f);
        }
    });
}

void ItemDropBehaviour::PickAndFly(bool moveToPlayer, float height, std::function<void()> onArrived) {
    // Comes before the `isPicked` check, so the room exit cannot credit an item that has already
    // been picked.
    StopWaitingForExit();
    if (isPicked) {
        return;
    }
    isPicked = true;
    // A throw still running would move the item against the flight to the character, and its
    // landing would start the idle turn again.
    for (TweenCaseHandle& tweenCase : throwTweenCases) {
        tweenCase.KillActive();
    }
    idleAnimating = false;
    SetTriggerEnabled(false);
    ICharacterBehaviour* character = ICharacterBehaviour::Live();
    // Without a flight `onArrived` is not called, so such a pick plays no sound.
    if (!moveToPlayer || !character) {
        ItemDisable();
        return;
    }
    // The position is read once: the flight heads for where the character stood at the pick and
    // does not follow later movement.
    Engine::Vector3 target = character->CharacterTransform()->position();
    target.y = height;
    flightCase = TransformTweenCases::DOMove(this, target, PICK_FLIGHT_TIME)
                     .SetEasing(Ease::Type::SineIn)
                     .OnComplete([this, arrived = std::move(onArrived)] {
                         ItemDisable();
                         arrived();
                     });
}

void ItemDropBehaviour::AutoPick() {
    if (useAutoPickup) {
        if (ICharacterBehaviour* character = ICharacterBehaviour::Live()) {
            // Credited before Pick(false), which deactivates the object. With `useAutoPickup` off
            // the item disappears and gives nothing.
            character->OnItemPicked(*this);
        }
        Pick(false);
    } else {
        ItemDisable();
    }
    StopWaitingForExit();
}

void ItemDropBehaviour::ItemDisable() {
    Unsubscribe();
    CancelPending();
    gameObject()->SetActive(false);
}

void ItemDropBehaviour::Update() {
    if (idleAnimating) {
        // Scaled by frame time: at 90 degrees a second, a frame of 0.02 seconds turns the item 1.8
        // degrees.
        transform()->Rotate({0.0f, IDLE_TURN_SPEED * Engine::Time::deltaTime, 0.0f});
    }
}

void ItemDropBehaviour::OnDestroy() {
    Unsubscribe();
    CancelPending();
}

void ItemDropBehaviour::SetTriggerEnabled(bool enabled) {
    if (Engine::Collider* trigger = triggerRef.Get()) {
        trigger->SetEnabled(enabled);
    }
}

void ItemDropBehaviour::CancelPending() {
    for (TweenCaseHandle& tweenCase : throwTweenCases) {
        tweenCase.KillActive();
    }
    pickableCall.KillActive();
    autoPickCall.KillActive();
    flightCase.KillActive();
}

void ItemDropBehaviour::StopWaitingForExit() {
    LevelSystem::LevelController::OnPlayerExitLevelEvent.Remove(this, &ItemDropBehaviour::AutoPick);
}

void ItemDropBehaviour::Unsubscribe() {
    StopWaitingForExit();
    ICharacterBehaviour::OnDied.Remove(this, &ItemDropBehaviour::ItemDisable);
}

}  // namespace Lumaris::Ironpact
