#pragma once

#include <memory>
#include <string>

#include "engine/sdk/LegacyVideoAds.h"
#include "services/ads/AdProviderHandler.h"

namespace Lumaris {

// The legacy video-ads network's provider. Its callbacks arrive on the main thread and call the manager
// directly.
class LegacyVideoAdsHandler : public AdProviderHandler {
public:
    static constexpr int INIT_CHECK_MAX_ATTEMPT_AMOUNT = 5;

    using AdProviderHandler::AdProviderHandler;

    void InitProviderAsync(std::function<void(bool)> done) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() override { return interstitialIsLoaded; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() override { return rewardVideoIsLoaded; }

    static inline std::string placementBannerID;
    static inline std::string placementInterstitialID;
    static inline std::string placementRewardedVideoID;
    static inline std::string appId;

private:
    Engine::LegacyVideoAdsListener MakeListener();
    void InitializeSdk();
    void OnLoaded(const std::string& placement);
    void OnShowStarted(const std::string& placement);
    // `fromCompletion`: the newer completion report, which also clears the flag and loads the next ad.
    void OnShowFinished(const std::string& placement, bool completed, bool fromCompletion);

    std::shared_ptr<Engine::ILegacyVideoAds> sdk;
    std::function<void(bool)> initTask;
    bool interstitialIsLoaded = false;
    bool rewardVideoIsLoaded = false;
    // A show is reported by both callback sets; the first report ends it.
    bool showInProgress = false;
    int initializationAttemptCount = 0;
};

}  // namespace Lumaris
