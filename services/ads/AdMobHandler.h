#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "services/ads/AdProviderHandler.h"

#include "engine/sdk/MobileAds.h"

namespace Lumaris {

// The mobile ads network's provider, with its app-open ad. Every answer of the network is handed to the main
// thread before it touches the handler, the manager or the tween engine.
class AdMobHandler : public AdProviderHandler {
public:
    using AdProviderHandler::AdProviderHandler;
    using Clock = std::chrono::system_clock;

    void InitProviderAsync(std::function<void(bool)> done) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() override;
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() override;

    void LoadAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void OnAppStateChanged(bool foreground);

    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }

    // The local clock the app-open ad's expiry is measured on (tests move it).
    static inline std::function<Clock::time_point()> now = [] { return Clock::now(); };

private:
    // A network callback that runs `work` on the main thread with this handler, unless the handler or the
    // manager's run is gone by then.
    template <typename... Args>
    std::function<void(Args...)> OnMain(
        std::type_identity_t<std::function<void(AdMobHandler&, Args...)>> work);
    void OnInterstitialLoaded(const std::optional<std::string>& error);
    void OnRewardedLoaded(const std::optional<std::string>& error);
    Engine::AdShowListener InterstitialListener();
    Engine::AdShowListener RewardedListener();
    Engine::AdShowListener AppOpenListener();
    void RequestBanner();
    void ShowAppOpenAd();

    std::shared_ptr<Engine::IMobileAds> sdk;
    bool bannerView = false;
    bool interstitial = false;
    bool rewardBasedVideo = false;
    bool rewardEarned = false;
    bool appOpenAd = false;
    Clock::time_point appOpenAdExpireTime{};
    bool appOpenAdCanShow = true;
    int appStateToken = 0;  // subscription to the window's focus changes
};

}  // namespace Lumaris
