/*
 * Drives the mobile ads SDK for banners, interstitials, rewarded videos and app open ads.
 * InitProviderAsync obtains the SDK object, so it has to come before everything else. SDK
 * callbacks pass through OnMain, which moves them to the main thread and drops them if the handler
 * is gone; the state flags are therefore changed there and need no lock. Interstitials and
 * rewarded videos go round a cycle of request, load, show and a new request, with failed loads
 * handed to HandleAdLoadFailure for a retry.
 */
#include "services/ads/AdMobHandler.h"

#include "engine/platform/Debug.h"
#include "engine/sdk/Sdk.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"
#include "services/monetization/MonetizationSettings.h"

namespace Lumaris {
namespace {

using Engine::AdFormat;

void Verbose(const std::string& message) {
    if (Monetization::VerboseLogging()) {
        Engine::Debug::Log(message);
    }
}

void VerboseError(const std::string& message) {
    if (Monetization::VerboseLogging()) {
        Engine::Debug::LogError(message);
    }
}

}  // namespace

// Wraps `work` in a function the SDK may call from its own thread; the work itself is queued for
// the main thread. type_identity_t keeps Args from being deduced from the lambda, so callers spell
// them out, as in OnMain<bool>. The handler must be owned by a shared_ptr, otherwise the weak
// pointer is empty and the work never runs.
template <typename... Args>
std::function<void(Args...)> AdMobHandler::OnMain(
    std::type_identity_t<std::function<void(AdMobHandler&, Args...)>> work) {
    std::weak_ptr<AdProviderHandler> weak = weak_from_this();
    // Taken when the callback is created, not when it fires, so an event that arrives late still
    // carries the session it belongs to.
    const std::uint64_t session = AdsManager::Session();
    return [weak, session, work = std::move(work)](Args... args) {
        // The arguments are captured by value because the queued work runs after the SDK's call
        // has returned.
        AdsManager::CallEventInMainThread(session, [weak, work, args...] {
            // The lock keeps the handler alive while the work runs. The cast holds because the
            // pointer was taken from an AdMobHandler.
            if (const std::shared_ptr<AdProviderHandler> self = weak.lock()) {
                work(static_cast<AdMobHandler&>(*self), args...);
            }
        });
    };
}

void AdMobHandler::InitProviderAsync(std::function<void(bool)> done) {
    sdk = Engine::Sdk::MobileAds();
    const std::vector<std::string> devices =
        monetizationSettings ? monetizationSettings->testDevices : std::vector<std::string>{};
    // `done` is called later on the main thread, not before this method returns.
    sdk->Initialize(devices, OnMain<bool>([done](AdMobHandler& self, bool hasStatus) {
                        if (hasStatus && self.adsSettings && self.adsSettings->adMobContainer.useAppOpenAd) {
                            self.LoadAppOpenAd();
                            // The lambda holds a plain reference to the handler, so the
                            // subscription must not outlive it.
                            self.appStateToken = AdsManager::AppStateChanged.Add(
                                [&self](bool foreground) { self.OnAppStateChanged(foreground); });
                        }
                        done(hasStatus);
                    }));
}

// Needs sdk and adsSettings to be set; ShowBanner checks the first before calling. An existing
// banner is destroyed so that only one exists at a time.
void AdMobHandler::RequestBanner() {
    if (bannerView) {
        sdk->Destroy(AdFormat::Banner);
    }
    // Set at the request, not at the load: it means a banner view exists, whereas `interstitial`
    // and `rewardBasedVideo` wait for the ad itself.
    bannerView = true;
    sdk->Load(AdFormat::Banner, adsSettings->adMobContainer.androidBannerID,
              OnMain<std::optional<std::string>>([](AdMobHandler& self, std::optional<std::string> error) {
                  if (error) {
                      VerboseError("[AdsManager]: Failed to load banner ad. Error: " + *error);
                      return;
                  }
                  Verbose("[AdsManager]: Banner ad loaded");
                  AdsManager::OnProviderAdLoaded(self.providerType, AdType::Banner);
              }));
}

void AdMobHandler::ShowBanner() {
    if (!sdk) {
        return;
    }
    if (!bannerView) {
        RequestBanner();
    }
    // Called without waiting for the load, which may still be running if the banner was requested
    // just above.
    sdk->Show(AdFormat::Banner, {});
}

void AdMobHandler::HideBanner() {
    if (sdk && bannerView) {
        sdk->Hide(AdFormat::Banner);
    }
}

void AdMobHandler::DestroyBanner() {
    if (sdk && bannerView) {
        sdk->Destroy(AdFormat::Banner);
        // With the flag cleared, the next ShowBanner requests a new banner.
        bannerView = false;
    }
}

void AdMobHandler::RequestInterstitial() {
    if (!sdk) {
        return;
    }
    // Also the place where a used interstitial is given up: ShowInterstitial leaves the flag set,
    // and the request made after closing clears it here.
    if (interstitial) {
        sdk->Destroy(AdFormat::Interstitial);
        interstitial = false;
    }
    sdk->Load(AdFormat::Interstitial, adsSettings->adMobContainer.androidInterstitialID,
              OnMain<std::optional<std::string>>([](AdMobHandler& self, std::optional<std::string> error) {
                  self.OnInterstitialLoaded(error);
              }));
}

void AdMobHandler::OnInterstitialLoaded(const std::optional<std::string>& error) {
    if (error) {
        std::weak_ptr<AdProviderHandler> weak = weak_from_this();
        // The retry may come after the handler has been destroyed, so it holds a weak pointer and
        // then does nothing.
        HandleAdLoadFailure(AdType::Interstitial, *error, interstitialRetryAttempt, [weak] {
            if (const std::shared_ptr<AdProviderHandler> self = weak.lock()) {
                self->RequestInterstitial();
            }
        });
        return;
    }
    // A successful load ends the run of failures, so a later one starts counting from the
    // beginning.
    interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    interstitial = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::Interstitial);
}

bool AdMobHandler::IsInterstitialLoaded() {
    // The flag alone is not enough, since the SDK can refuse an ad that did load.
    return interstitial && sdk && sdk->CanShow(AdFormat::Interstitial);
}

Engine::AdShowListener AdMobHandler::InterstitialListener() {
    Engine::AdShowListener listener;
    listener.opened = OnMain<>([](AdMobHandler& self) {
        // Prevents an app open ad from appearing straight after this one, when the app regains
        // focus.
        self.appOpenAdCanShow = false;
        Verbose("[AdsManager]: Interstitial ad opened");
        AdsManager::OnProviderAdDisplayed(self.providerType, AdType::Interstitial);
    });
    listener.closed = OnMain<>([](AdMobHandler& self) {
        // Repeated on closing because OnAppStateChanged sets it back to true, which happens if the
        // app lost focus while the ad was open.
        self.appOpenAdCanShow = false;
        Verbose("[AdsManager]: Interstitial ad closed");
        AdsManager::OnProviderAdClosed(self.providerType, AdType::Interstitial);
        AdsManager::ExecuteInterstitialCallback(true);
        // Restarts the wait for the next interstitial from the moment this one was closed.
        AdsManager::ResetInterstitialDelayTime();
        self.RequestInterstitial();
    });
    listener.failedToShow = OnMain<std::string>([](AdMobHandler&, std::string error) {
        VerboseError("[AdsManager]: Interstitial ad failed to show: " + error);
        AdsManager::ExecuteInterstitialCallback(false);
    });
    return listener;
}

// The callback argument is unused; the listener reports through
// AdsManager::ExecuteInterstitialCallback.
void AdMobHandler::ShowInterstitial(AdvertisementCallback) {
    if (interstitial && sdk) {
        sdk->Show(AdFormat::Interstitial, InterstitialListener());
    }
}

void AdMobHandler::RequestRewardedVideo() {
    if (!sdk) {
        return;
    }
    sdk->Load(AdFormat::Rewarded, adsSettings->adMobContainer.androidRewardedVideoID,
              OnMain<std::optional<std::string>>([](AdMobHandler& self, std::optional<std::string> error) {
                  self.OnRewardedLoaded(error);
              }));
}

void AdMobHandler::OnRewardedLoaded(const std::optional<std::string>& error) {
    if (error) {
        std::weak_ptr<AdProviderHandler> weak = weak_from_this();
        HandleAdLoadFailure(AdType::RewardedVideo, *error, rewardedRetryAttempt, [weak] {
            if (const std::shared_ptr<AdProviderHandler> self = weak.lock()) {
                self->RequestRewardedVideo();
            }
        });
        return;
    }
    rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    rewardBasedVideo = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
}

bool AdMobHandler::IsRewardedVideoLoaded() {
    return rewardBasedVideo && sdk && sdk->CanShow(AdFormat::Rewarded);
}

// The caller hears one result per normal viewing: true when the reward is earned, or false on
// closing without it. `rewardEarned` links the two events, and whichever branch reports also
// requests the next video.
Engine::AdShowListener AdMobHandler::RewardedListener() {
    Engine::AdShowListener listener;
    listener.earnedReward = OnMain<>([](AdMobHandler& self) {
        // Must be set before the closed event is handled, or that handler would report false for a
        // video that was watched.
        self.rewardEarned = true;
        AdsManager::OnProviderAdDisplayed(self.providerType, AdType::RewardedVideo);
        AdsManager::ExecuteRewardVideoCallback(true);
        Verbose("[AdsManager]: Rewarded video completed");
        AdsManager::ResetInterstitialDelayTime();
        self.RequestRewardedVideo();
    });
    listener.opened = OnMain<>([](AdMobHandler& self) {
        self.appOpenAdCanShow = false;
        Verbose("[AdsManager]: Rewarded video opened");
    });
    listener.closed = OnMain<>([](AdMobHandler& self) {
        self.appOpenAdCanShow = false;
        Verbose("[AdsManager]: Rewarded video closed");
        AdsManager::OnProviderAdClosed(self.providerType, AdType::RewardedVideo);
        if (!self.rewardEarned) {
            // Closed before the end: the caller hears "not watched" instead of nothing.
            AdsManager::ExecuteRewardVideoCallback(false);
            self.RequestRewardedVideo();
        }
    });
    listener.failedToShow = OnMain<std::string>([](AdMobHandler& self, std::string error) {
        // The caller is told at once, while the replacement goes the same way as a failed load.
        // ShowRewardedVideo has already cleared the loaded flag.
        AdsManager::ExecuteRewardVideoCallback(false);
        std::weak_ptr<AdProviderHandler> weak = self.weak_from_this();
        self.HandleAdLoadFailure(AdType::RewardedVideo, error, self.rewardedRetryAttempt, [weak] {
            if (const std::shared_ptr<AdProviderHandler> handler = weak.lock()) {
                handler->RequestRewardedVideo();
            }
        });
    });
    return listener;
}

void AdMobHandler::ShowRewardedVideo(AdvertisementCallback) {
    if (rewardBasedVideo && sdk) {
        // Clears the result of the previous video; otherwise closing this one early would look
        // like an earned reward and no false would be sent.
        rewardEarned = false;
        // The ad is used up by showing it, so it stops counting as loaded until another load
        // succeeds.
        rewardBasedVideo = false;
        sdk->Show(AdFormat::Rewarded, RewardedListener());
    }
}

void AdMobHandler::LoadAppOpenAd() {
    // True also when coming from the closed or failed listener, so the ad just used is destroyed
    // before its replacement is loaded.
    if (appOpenAd) {
        sdk->Destroy(AdFormat::AppOpen);
        appOpenAd = false;
    }
    Engine::Debug::Log("[AdsManager]: Loading the app open ad.");
    sdk->Load(AdFormat::AppOpen, adsSettings->adMobContainer.androidAppOpenAdID,
              OnMain<std::optional<std::string>>([](AdMobHandler& self, std::optional<std::string> error) {
                  if (error) {
                      Engine::Debug::LogError(
                          Engine::Format("[AdsManager]: App open ad failed to load with error: {0}", *error));
                      return;
                  }
                  self.appOpenAd = true;
                  // The lifetime runs from the load, not from the request, so a slow load does not
                  // shorten it.
                  self.appOpenAdExpireTime =
                      now() +
                      std::chrono::hours(self.adsSettings->adMobContainer.appOpenAdExpirationHoursTime);
              }));
}

bool AdMobHandler::IsAppOpenAdAvailable() const {
    // Needs a loaded ad that the SDK accepts and that has not expired; at the exact expiry time it
    // is already refused.
    return appOpenAd && sdk && sdk->CanShow(AdFormat::AppOpen) && now() < appOpenAdExpireTime;
}

Engine::AdShowListener AdMobHandler::AppOpenListener() {
    Engine::AdShowListener listener;
    listener.opened = OnMain<>([](AdMobHandler&) { Verbose("[AdsManager]: App open ad opened."); });
    // Loading the next ad here has one ready for a later return to the app.
    listener.closed = OnMain<>([](AdMobHandler& self) {
        Verbose("[AdsManager]: App open ad closed.");
        self.LoadAppOpenAd();
    });
    listener.failedToShow = OnMain<std::string>([](AdMobHandler& self, std::string error) {
        VerboseError(Engine::Format("[AdsManager]: App open ad failed to open with error: {0}", error));
        self.LoadAppOpenAd();
    });
    return listener;
}

void AdMobHandler::ShowAppOpenAd() {
    sdk->Show(AdFormat::AppOpen, AppOpenListener());
}

// An app open ad is shown only on a return to the foreground that does not follow another
// full-screen ad. For example, closing an interstitial clears the flag, the next foreground event
// shows nothing but sets it again, and the return after that may show an ad.
void AdMobHandler::OnAppStateChanged(bool foreground) {
    const std::string state = foreground ? "Foreground" : "Background";
    Verbose("[AdsManager]: App State changed to : " + state);
    Engine::Debug::Log(
        Engine::Format("[AdsManager]: State: {0}; CanShow: {1}", state, Engine::ToText(appOpenAdCanShow)));
    if (foreground && appOpenAdCanShow && IsAppOpenAdAvailable()) {
        ShowAppOpenAd();
    }
    // Set after the check, so a full-screen ad suppresses just one state change.
    appOpenAdCanShow = true;
}

}  // namespace Lumaris
