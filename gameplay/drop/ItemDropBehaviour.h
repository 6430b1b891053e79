#pragma once

#include <array>
#include <functional>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "gameplay/drop/BaseDropBehaviour.h"

namespace Lumaris::Ironpact {

// Coins and heal items: thrown along an arc, pickable by contact after a delay, picked by themselves
// after another, and collected when the player leaves the room.
class ItemDropBehaviour : public BaseDropBehaviour {
public:
    static constexpr float PICK_FLIGHT_TIME = 0.3f;
    static constexpr float PICK_FLIGHT_HEIGHT = 0.625f;
    static constexpr float IDLE_TURN_SPEED = 90.0f;  // degrees a second while lying on the floor

    Engine::Ref<Engine::Collider> triggerRef;
    bool useAutoPickup = true;

    void Initialise(const DropData& data, float pickDelay, float autoDelay, bool ignoreCollector) override;
    void Throw(const Engine::Vector3& position, const Engine::AnimationCurve& movemenHorizontalCurve,
               const Engine::AnimationCurve& movementVerticalCurve, float time) override;
    void Drop() override;
    void Pick(bool moveToPlayer) override;
    // Back to the pool; every pending call of this throw is dropped, so a reused object never runs them.
    void ItemDisable();

    void Update() override;
    void OnDestroy() override;

    bool IsIdleAnimating() const { return idleAnimating; }

protected:
    // Runs when the vertical throw tween lands the item.
    virtual void OnLanded();
    virtual void OnAutoPickTimer();
    virtual void AutoPick();
    // Marks the item picked (once) and sends it to the character, or straight back to its pool.
    void PickAndFly(bool moveToPlayer, float height, std::function<void()> onArrived);
    void SetTriggerEnabled(bool enabled);
    void CancelPending();
    void StopWaitingForExit();
    void Unsubscribe();

    std::array<TweenCaseHandle, 2> throwTweenCases;
    TweenCaseHandle pickableCall;
    TweenCaseHandle autoPickCall;
    TweenCaseHandle flightCase;
    bool idleAnimating = false;
};
IRONPACT_REFLECT(ItemDropBehaviour, triggerRef, useAutoPickup)

}  // namespace Lumaris::Ironpact
