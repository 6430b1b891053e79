/*
 * Opens a chest after the character has stayed beside it for the open duration. Approaching starts
 * the timer and grows the fill circle, Update advances both timer and fill, and leaving stops
 * them; a full timer hands over to the base class's Open.
 */
#include "gameplay/chest/InGameChestBehavior.h"

#include "core/tween/TransformTweenCases.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

void InGameChestBehavior::Init(const std::vector<DropData>& drop) {
    AbstractChestBehavior::Init(drop);
    circleTween.KillActive();
    isOpening = false;
    if (fillCircleHolder) {
        fillCircleHolder->SetLocalScale(Engine::Vector3{0.0f});
    }
    SetFill(0.0f);
    isRewarded = false;
}

void InGameChestBehavior::ChestApproached() {
    if (opened) {
        return;
    }
    SetTrigger(SHAKE_TRIGGER);
    // Each approach starts from zero, so time spent before leaving doesn't count.
    timer = 0.0f;
    SetFill(0.0f);
    isOpening = true;
    // Stops a shrink still running from ChestLeft, so two tweens don't drive the same scale.
    circleTween.KillActive();
    if (fillCircleHolder) {
        circleTween =
            TransformTweenCases::DOScale(fillCircleHolder.Get(), 1.0f, 0.2f).SetEasing(Ease::Type::CubicOut);
    }
}

void InGameChestBehavior::ChestLeft() {
    if (opened) {
        return;
    }
    circleTween.KillActive();
    if (fillCircleHolder) {
        circleTween =
            TransformTweenCases::DOScale(fillCircleHolder.Get(), 0.0f, 0.2f).SetEasing(Ease::Type::CubicOut);
    }
    SetTrigger(IDLE_TRIGGER);
    isOpening = false;
}

void InGameChestBehavior::Update() {
    if (!isOpening) {
        return;
    }
    // Opening waits for the update after the timer fills: with a duration of 1 and steps of 0.4,
    // it happens on the fourth. A zero duration skips the division.
    if (timer < openDuration) {
        timer += Engine::Time::deltaTime;
        SetFill(timer / openDuration);
        return;
    }
    // Cleared first so that later updates don't open the chest again.
    isOpening = false;
    circleTween.KillActive();
    if (fillCircleHolder) {
        fillCircleHolder->SetLocalScale(Engine::Vector3{0.0f});
    }
    Open();
}

void InGameChestBehavior::SetFill(float value) {
    fill = value;
    if (fillCircleImage) {
        fillCircleImage->SetFillAmount(value);
    }
}

}  // namespace Lumaris::Ironpact
