#pragma once

#include "engine/ui/Button.h"
#include "gameplay/chest/AbstractChestBehavior.h"

namespace Lumaris::Ironpact {

// A rewarded chest: approaching shows a video button; a watched video opens it, a failed one leaves it
// closed for another try. Its coins are credited as they are picked up.
class RewardedChestBehavior : public AbstractChestBehavior {
public:
    Engine::Ref<Engine::Transform> rvButtonHolder;  // the button, shown while the character is near
    Engine::Ref<Engine::Button> rvButton;
    Engine::Ref<Engine::Transform> adHolder;

    void Awake() override;
    void Init(const std::vector<DropData>& drop) override;
    void ChestApproached() override;
    void ChestLeft() override;
    void LateUpdate() override;
    void OnButtonClick();

    bool IsButtonShown() const { return isButtonShown; }

private:
    void SetButtonShown(bool shown);

    bool isButtonShown = false;
    bool isWaitingForVideo = false;
};
IRONPACT_REFLECT(RewardedChestBehavior, particle, rvButtonHolder, rvButton, adHolder)

}  // namespace Lumaris::Ironpact
