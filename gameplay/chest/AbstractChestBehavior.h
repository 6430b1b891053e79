#pragma once

#include <string>
#include <vector>

#include "core/tween/TweenHandle.h"
#include "core/utils/DuoInt.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "gameplay/level/DropData.h"

namespace Engine {
class GameObject;
}

namespace Lumaris::Ironpact {

// A chest of a room: approached and left by the character, it opens in its own way and then throws what
// the level gave it. An opened chest no longer reacts.
class AbstractChestBehavior : public Engine::Behaviour {
public:
    using OnChestOpenedCallback = Engine::Event<AbstractChestBehavior*>;

    static constexpr const char* IDLE_TRIGGER = "Idle";
    static constexpr const char* SHAKE_TRIGGER = "Shake";
    static constexpr const char* OPEN_TRIGGER = "Open";
    static constexpr float DROP_DELAY = 0.3f;

    Engine::Ref<Engine::GameObject> particle;

    virtual void Init(const std::vector<DropData>& drop);
    virtual void ChestApproached() = 0;
    virtual void ChestLeft() = 0;
    // Throws the chest's drops; nothing while no level is being played.
    void DropResources();

    void OnDisable() override;

    bool IsOpened() const { return opened; }
    bool IsRewarded() const { return isRewarded; }
    // The last animation trigger set.
    const std::string& AnimationTrigger() const { return animationTrigger; }
    const std::vector<DropData>& GetDropData() const { return dropData; }

    static inline OnChestOpenedCallback OnChestOpenedEvent;

protected:
    void SetTrigger(const char* trigger) { animationTrigger = trigger; }
    // The opening moment shared by both kinds: drops follow a short delay.
    void Open();

    std::vector<DropData> dropData;
    DuoInt itemsAmountRange{9, 11};
    bool opened = false;
    bool isRewarded = false;

private:
    void DropCoins(const DropData& entry, const Engine::Vector3& center);

    std::string animationTrigger = IDLE_TRIGGER;
    std::vector<TweenCaseHandle> pendingCalls;
};

}  // namespace Lumaris::Ironpact
