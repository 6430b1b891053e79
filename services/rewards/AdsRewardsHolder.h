#pragma once

#include <memory>
#include <string>

#include "core/save/SimpleBoolSave.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "services/rewards/RewardsHolder.h"

namespace Lumaris {

// An offer that grants its rewards after a watched rewarded video, once (`disableAfterPurchase`) or each
// time.
class AdsRewardsHolder : public RewardsHolder {
public:
    std::string rewardID;
    Engine::Ref<Engine::Button> adsButton;
    bool disableAfterPurchase = false;

    void Awake() override;
    void OnPurchased();

private:
    std::shared_ptr<SimpleBoolSave> save;
};

IRONPACT_REFLECT(AdsRewardsHolder, rewardID, adsButton, disableAfterPurchase)

}  // namespace Lumaris
