#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "progression/skins/SkinController.h"
#include "services/rewards/Reward.h"

namespace Lumaris {

// Unlocks and selects one skin. With `disableIfSkinIsUnlocked` its offer hides once the skin is
// unlocked, however that happened.
class SkinReward : public Reward {
public:
    std::string skinID;
    bool disableIfSkinIsUnlocked = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyReward() override;
    bool CheckDisableState() override;

private:
    void OnSkinUnlocked(ISkinData& skin);
    // The offer's holder asks before this reward has started, so the instance is also taken on demand.
    SkinController* Controller();

    Engine::Ref<SkinController> skinsController;
};

IRONPACT_REFLECT(SkinReward, skinID, disableIfSkinIsUnlocked)

}  // namespace Lumaris
