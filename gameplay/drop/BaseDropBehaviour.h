/*
 * Holds the state shared by thrown objects and answers the simple queries of the item interface
 * from it. Derived classes fill the fields when a throw is set up and supply the movement and
 * picking.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "gameplay/drop/IDropableItem.h"

namespace Lumaris::Ironpact {

// What every thrown object keeps: its entry, whether it was picked, its two delays.
class BaseDropBehaviour : public Engine::Behaviour, public IDropableItem {
public:
    // Compared for exact equality, so -1 alone turns the timer off.
    static constexpr float NO_AUTO_PICK = -1.0f;

    bool IsRewarded() const override { return isRewarded; }
    void SetIsRewarded(bool rewarded) override { isRewarded = rewarded; }
    bool IsPicked() const override { return isPicked; }
    Engine::GameObject* Object() const override { return gameObject(); }
    const DropData& GetDropData() const override { return dropData; }
    int DropAmount() const override { return dropData.amount; }
    DropableItemType DropType() const override { return dropData.dropType; }
    // Pickable by anyone unless a derived class narrows it.
    bool IsPickable(const ICharacterBehaviour& /*characterBehaviour*/) const override { return true; }

protected:
    bool isRewarded = false;
    bool isPicked = false;
    DropData dropData;
    float availableToPickDelay = 0.0f;
    float autoPickDelay = NO_AUTO_PICK;
};

}  // namespace Lumaris::Ironpact
