/*
 * Connects the code that throws reward objects with the objects themselves. A throw sets the
 * rewarded flag, calls Initialise with the entry and delays, then Throw with the landing point and
 * curves; Pick ends it.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "gameplay/level/DropData.h"

namespace Engine {
class GameObject;
}

namespace Lumaris::Ironpact {

class ICharacterBehaviour;

// A thrown reward object: coins, a heal item or a weapon card.
class IDropableItem {
public:
    virtual ~IDropableItem() = default;

    virtual bool IsRewarded() const = 0;
    virtual void SetIsRewarded(bool rewarded) = 0;
    virtual bool IsPicked() const = 0;
    virtual Engine::GameObject* Object() const = 0;
    virtual const DropData& GetDropData() const = 0;
    virtual int DropAmount() const = 0;
    virtual DropableItemType DropType() const = 0;

    // `autoPickDelay` of -1: never picked by itself.
    virtual void Initialise(const DropData& dropData, float availableToPickDelay, float autoPickDelay,
                            bool ignoreCollector) = 0;
    // True sends the item flying to the character; false takes it without a flight.
    virtual void Pick(bool moveToPlayer) = 0;
    virtual void Drop() = 0;
    virtual void Throw(const Engine::Vector3& position, const Engine::AnimationCurve& movemenHorizontalCurve,
                       const Engine::AnimationCurve& movementVerticalCurve, float time) = 0;
    // Lets an item refuse a character, as a heal item does at full health.
    virtual bool IsPickable(const ICharacterBehaviour& characterBehaviour) const = 0;
};

}  // namespace Lumaris::Ironpact
