#pragma once

#include "engine/ui/Image.h"
#include "gameplay/chest/AbstractChestBehavior.h"

namespace Lumaris::Ironpact {

// A standard chest: standing next to it fills a circle for `openDuration` seconds and opens it; leaving
// loses the progress.
class InGameChestBehavior : public AbstractChestBehavior {
public:
    float openDuration = 3.0f;
    Engine::Ref<Engine::Transform> fillCircleHolder;
    Engine::Ref<Engine::Image> fillCircleImage;

    void Init(const std::vector<DropData>& drop) override;
    void ChestApproached() override;
    void ChestLeft() override;
    void Update() override;

    bool IsOpening() const { return isOpening; }
    float Fill() const { return fill; }

private:
    void SetFill(float value);

    bool isOpening = false;
    float timer = 0.0f;
    float fill = 0.0f;
    TweenCaseHandle circleTween;
};
IRONPACT_REFLECT(InGameChestBehavior, particle, openDuration, fillCircleHolder, fillCircleImage)

}  // namespace Lumaris::Ironpact
