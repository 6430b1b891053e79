#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Lumaris {

// Taps the ads test page's buttons on a fixed timeline (at the fixed step, the same frames every run):
// asks for the interstitial's status, shows an interstitial and closes it, shows a rewarded video and takes
// the reward, then shows another and closes it.
class AdsTestScript : public Engine::Behaviour {
public:
    static constexpr int STATUS_FRAME = 40;
    static constexpr int SHOW_INTERSTITIAL_FRAME = 90;
    static constexpr int CLOSE_INTERSTITIAL_FRAME = 150;
    static constexpr int SHOW_REWARDED_FRAME = 200;
    static constexpr int TAKE_REWARD_FRAME = 260;
    static constexpr int SHOW_SECOND_REWARDED_FRAME = 300;
    static constexpr int CLOSE_REWARDED_FRAME = 330;

    Engine::Ref<Engine::RectTransform> showInterstitial;
    Engine::Ref<Engine::RectTransform> showRewarded;
    Engine::Ref<Engine::RectTransform> interstitialStatus;

    void Update() override;

private:
    void Tap(const Engine::RectTransform* target, int frame);

    int frames = 0;
};

}  // namespace Lumaris
