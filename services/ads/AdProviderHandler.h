#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/AdsEnums.h"
#include "services/ads/AdsSettings.h"

namespace Lumaris {

class MonetizationSettings;

// Adapts one ad network to the ads manager. Answers that networks give on their own threads reach the
// handler on the main thread, through the manager's queue.
class AdProviderHandler : public std::enable_shared_from_this<AdProviderHandler> {
public:
    using AdvertisementCallback = std::function<void(bool result)>;
    static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;
    static constexpr int MAX_RETRY_ATTEMPTS = 5;

    explicit AdProviderHandler(AdProvider provider) : providerType(provider) {}
    virtual ~AdProviderHandler() = default;

    AdProvider ProviderType() const { return providerType; }
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

    // Initialises once; `done` gets the result on the main thread (at once when already initialised).
    void InitAsync(std::function<void(bool)> done);
    void LinkSettings(const MonetizationSettings& settings);
    // Logs a failed load and schedules `retryAction` after 4, 8, 16, 32 s of unscaled time; gives up after
    // the fifth failure in a row.
    void HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                             std::function<void()> retryAction);

    virtual void InitProviderAsync(std::function<void(bool)> done) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void ShowInterstitial(AdvertisementCallback callback) = 0;
    virtual bool IsInterstitialLoaded() = 0;
    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(AdvertisementCallback callback) = 0;
    virtual bool IsRewardedVideoLoaded() = 0;

protected:
    int interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    int rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    AdProvider providerType;
    const MonetizationSettings* monetizationSettings = nullptr;
    const AdsSettings* adsSettings = nullptr;

private:
    bool isInitialized = false;
};

}  // namespace Lumaris
