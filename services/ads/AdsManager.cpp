#include "services/ads/AdsManager.h"

#include "core/tween/Tween.h"

namespace Lumaris {

void AdsManager::ShowInterstitial(AdvertisementCallback callback, bool /*ignoreConditions*/) {
    ++interstitialRequests;
    if (callback) {
        Tween::NextFrame([callback = std::move(callback)] { callback(false); });
    }
}

void AdsManager::ShowRewardBasedVideo(AdvertisementCallback callback, bool /*showErrorMessage*/) {
    ++rewardedVideoRequests;
    const bool watched = scriptedVideoAnswer.value_or(false);
    if (callback) {
        Tween::NextFrame([callback = std::move(callback), watched] { callback(watched); });
    }
}

void AdsManager::UnloadStatic() {
    interstitialRequests = 0;
    rewardedVideoRequests = 0;
    scriptedVideoAnswer.reset();
}

}  // namespace Lumaris
