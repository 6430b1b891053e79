#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/AdsSettings.h"

namespace Lumaris {

// The on-screen stand-in for ads: a banner strip and two full-screen pages with their buttons, built in code
// on a top-most canvas kept across scene loads.
class AdDummyController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> bannerObject;
    Engine::Ref<Engine::GameObject> interstitialObject;
    Engine::Ref<Engine::Button> interstitialCloseButton;
    Engine::Ref<Engine::GameObject> rewardedVideoObject;
    Engine::Ref<Engine::Button> rewardedVideoCloseButton;
    Engine::Ref<Engine::Button> rewardedVideoRewardButton;
    Engine::Ref<Engine::RectTransform> bannerRectTransform;

    static AdDummyController* CreateObject();
    void Init(const AdsSettings& settings);

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();
    void CloseRewardedVideo();
    void GetReward();

    void OnDestroy() override;
    static AdDummyController* Instance() { return instance.Get(); }

private:
    static inline Engine::Ref<AdDummyController> instance;
};

}  // namespace Lumaris
