/*
 * Drives the legacy video-ads SDK on behalf of AdsManager. Initialisation copies ids out of the
 * settings, passes on consent and registers a listener; after that the manager's load and show
 * calls go to the SDK by placement id, and the answers return through the listener. Load answers
 * set the flags that the manager polls, while show answers are passed to the manager as events and
 * results. The SDK can report the end of a show twice, so showInProgress lets only one report
 * through.
 */
#include "services/ads/LegacyVideoAdsHandler.h"

#include "engine/platform/Debug.h"
#include "engine/sdk/Sdk.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"

namespace Lumaris {
namespace {

// Callers build the whole message before the switch is checked, so the text is assembled even when
// verbose logging is off.
void Verbose(const std::string& message) {
    if (Monetization::VerboseLogging()) {
        Engine::Debug::Log(message);
    }
}

// Placements are ids, which stay out of the log: messages name the kind of ad instead.
std::string KindOf(const std::string& placement) {
    if (placement == LegacyVideoAdsHandler::placementBannerID) {
        return "banner";
    }
    if (placement == LegacyVideoAdsHandler::placementInterstitialID) {
        return "interstitial";
    }
    return placement == LegacyVideoAdsHandler::placementRewardedVideoID ? "rewarded video"
                                                                        : "other placement";
}

}  // namespace

void LegacyVideoAdsHandler::InitProviderAsync(std::function<void(bool)> done) {
    sdk = Engine::Sdk::LegacyVideoAds();
    Verbose("[AdsManager]: LegacyVideoAds is trying to initialize!");
    if (!sdk->IsSupported()) {
        Engine::Debug::LogError("[AdsManager]: LegacyVideoAds isn't supported on this platform!");
        done(false);
        return;
    }
    // An SDK that is already running counts as success for the caller, even though it is logged as
    // an error.
    if (sdk->IsInitialized()) {
        Engine::Debug::LogError("[AdsManager]: LegacyVideoAds is already initialized!");
        done(true);
        return;
    }
    const LegacyVideoAdsContainer& container = adsSettings->legacyVideoAdsContainer;
    placementBannerID = container.androidBannerID;
    placementInterstitialID = container.androidInterstitialID;
    placementRewardedVideoID = container.androidRewardedVideoID;
    appId = container.androidAppID;
    // Consent is handed over as text and before Initialize, so the SDK already has it when it
    // starts.
    sdk->SetMetaData("gdpr", "consent", AdsManager::CanRequestAds() ? "true" : "false");
    // Stored before InitializeSdk so that a listener callback arriving during that call already
    // finds the task to complete.
    initTask = std::move(done);
    InitializeSdk();
    sdk->SetBannerPosition(static_cast<int>(container.bannerPosition));
    Verbose(std::string("[AdsManager]: LegacyVideoAds is supported: ") +
            (sdk->IsSupported() ? "True" : "False") + ", version: " + sdk->Version());
}

// Also called again from the failure callback, so each attempt registers a newly built listener
// with the same appId.
void LegacyVideoAdsHandler::InitializeSdk() {
    sdk->Initialize(appId, Monetization::DebugMode(), MakeListener());
}

// The listener holds only a weak reference, so the SDK doesn't keep the handler alive and
// callbacks arriving after its destruction do nothing. The handler must be owned by a shared_ptr;
// otherwise weak_from_this gives an empty pointer and every callback is dropped. The downcast is
// valid because the pointer was taken from this very object.
Engine::LegacyVideoAdsListener LegacyVideoAdsHandler::MakeListener() {
    std::weak_ptr<AdProviderHandler> weak = weak_from_this();
    const auto with = [weak](auto work) {
        return [weak, work](auto&&... args) {
            if (const std::shared_ptr<AdProviderHandler> self = weak.lock()) {
                work(static_cast<LegacyVideoAdsHandler&>(*self), args...);
            }
        };
    };
    Engine::LegacyVideoAdsListener listener;
    listener.initializationComplete = with([](LegacyVideoAdsHandler& self) {
        // The exchange empties initTask before running it, so a repeated report can't finish the
        // same initialisation twice.
        if (self.initTask) {
            std::exchange(self.initTask, nullptr)(true);
        }
    });
    listener.initializationFailed =
        with([](LegacyVideoAdsHandler& self, const std::string& error, const std::string& message) {
            // The count goes up before the comparison. With a limit of 5, failures 1 to 5 each
            // start another attempt and failure 6 reports false, which makes six Initialize calls
            // in all, counting the first.
            ++self.initializationAttemptCount;
            Verbose("[AdsManager]: OnInitializationFailed event error:" + error + " message: " + message);
            if (self.initializationAttemptCount <= INIT_CHECK_MAX_ATTEMPT_AMOUNT) {
                self.InitializeSdk();
                return;
            }
            Verbose("[AdsManager]: OnInitializationFailed in every attempt");
            if (self.initTask) {
                std::exchange(self.initTask, nullptr)(false);
            }
        });
    listener.loaded =
        with([](LegacyVideoAdsHandler& self, const std::string& placement) { self.OnLoaded(placement); });
    // A failed banner load changes no state, since only the two full-screen kinds have a loaded
    // flag.
    listener.failedToLoad =
        with([](LegacyVideoAdsHandler& self, const std::string& placement, const std::string& error) {
            if (placement == placementInterstitialID) {
                self.interstitialIsLoaded = false;
            } else if (placement == placementRewardedVideoID) {
                self.rewardVideoIsLoaded = false;
            }
            Verbose("[AdsManager]: LegacyVideoAds failed to load the " + KindOf(placement) + ": " + error);
        });
    listener.showStarted = with(
        [](LegacyVideoAdsHandler& self, const std::string& placement) { self.OnShowStarted(placement); });
    listener.showCompleted = with(
        [](LegacyVideoAdsHandler& self, const std::string& placement, Engine::LegacyShowCompletion state) {
            // Only the Completed state counts as watched to the end; any other state reaches the
            // waiting callback as false.
            self.OnShowFinished(placement, state == Engine::LegacyShowCompletion::Completed, true);
        });
    listener.showFailed = with([](LegacyVideoAdsHandler& self, const std::string& placement,
                                  const std::string& error, bool notReady) {
        // Ends the show here, so a finish report that still follows for it is ignored by
        // OnShowFinished.
        self.showInProgress = false;
        Verbose("[AdsManager]: LegacyVideoAds failed to show the " + KindOf(placement) + ": " + error);
        // Only a show refused because the ad wasn't ready asks for a new load; other failures are
        // just logged.
        if (notReady && placement == placementInterstitialID) {
            AdsManager::RequestInterstitial();
        } else if (notReady && placement == placementRewardedVideoID) {
            AdsManager::RequestRewardBasedVideo();
        }
    });
    listener.ready = with([](LegacyVideoAdsHandler& self, const std::string& placement) {
        if (placement == placementBannerID) {
            AdsManager::OnProviderAdLoaded(self.providerType, AdType::Banner);
        } else if (placement == placementInterstitialID) {
            AdsManager::OnProviderAdLoaded(self.providerType, AdType::Interstitial);
        } else if (placement == placementRewardedVideoID) {
            AdsManager::OnProviderAdLoaded(self.providerType, AdType::RewardedVideo);
        }
    });
    listener.didStart = with([](LegacyVideoAdsHandler& self, const std::string& placement) {
        if (placement == placementInterstitialID) {
            AdsManager::OnProviderAdDisplayed(self.providerType, AdType::Interstitial);
        } else if (placement == placementRewardedVideoID) {
            AdsManager::OnProviderAdDisplayed(self.providerType, AdType::RewardedVideo);
        }
    });
    listener.didFinish = with([](LegacyVideoAdsHandler& self, const std::string& placement, bool finished) {
        self.OnShowFinished(placement, finished, false);
    });
    return listener;
}

// Loading a banner also shows it at once, while the full-screen kinds only raise a flag and wait
// for a show call. An unknown placement is ignored.
void LegacyVideoAdsHandler::OnLoaded(const std::string& placement) {
    if (placement == placementBannerID) {
        sdk->ShowBanner(placementBannerID);
        Verbose("[AdsManager]: LegacyVideoAds banner is loaded");
    } else if (placement == placementInterstitialID) {
        interstitialIsLoaded = true;
        Verbose("[AdsManager]: LegacyVideoAds interstitial is loaded");
    } else if (placement == placementRewardedVideoID) {
        rewardVideoIsLoaded = true;
        Verbose("[AdsManager]: LegacyVideoAds rewarded video is loaded");
    }
}

void LegacyVideoAdsHandler::OnShowStarted(const std::string& placement) {
    if (placement == placementInterstitialID) {
        AdsManager::OnProviderAdLoaded(providerType, AdType::Interstitial);
    } else if (placement == placementRewardedVideoID) {
        AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
    }
    Verbose("[AdsManager]: LegacyVideoAds started the " + KindOf(placement));
}

// Takes the end of a show from showCompleted or didFinish. If showCompleted comes first, it clears
// the loaded flag, informs the manager and requests the next ad; the didFinish after it then
// returns at the guard.
void LegacyVideoAdsHandler::OnShowFinished(const std::string& placement, bool completed,
                                           bool fromCompletion) {
    if (!showInProgress) {
        return;  // the other callback set already ended this show
    }
    // Cleared before the manager is called, so that a new show started from one of those calls
    // would keep its own flag.
    showInProgress = false;
    if (placement == placementInterstitialID) {
        if (fromCompletion) {
            // Has to come before the request below: a load answered during that request sets the
            // flag to true, and clearing it later would lose the new ad.
            interstitialIsLoaded = false;
        }
        AdsManager::OnProviderAdClosed(providerType, AdType::Interstitial);
        AdsManager::ExecuteInterstitialCallback(completed);
        AdsManager::ResetInterstitialDelayTime();
        if (fromCompletion) {
            AdsManager::RequestInterstitial();
        }
    } else if (placement == placementRewardedVideoID) {
        if (fromCompletion) {
            rewardVideoIsLoaded = false;
        }
        // For rewarded videos the result goes out before the closed event, the reverse of the
        // interstitial order above. The interstitial delay is reset here too, so a rewarded video
        // also restarts that wait.
        AdsManager::ExecuteRewardVideoCallback(completed);
        AdsManager::OnProviderAdClosed(providerType, AdType::RewardedVideo);
        AdsManager::ResetInterstitialDelayTime();
        if (fromCompletion) {
            AdsManager::RequestRewardBasedVideo();
        }
    }
    Verbose("[AdsManager]: LegacyVideoAds finished the " + KindOf(placement) + ": " +
            (completed ? "True" : "False"));
}

// sdk is empty until InitProviderAsync runs, so this and the calls below do nothing before then.
void LegacyVideoAdsHandler::ShowBanner() {
    if (sdk) {
        sdk->ShowBanner(placementBannerID);
    }
}

void LegacyVideoAdsHandler::HideBanner() {
    if (sdk) {
        sdk->HideBanner(false);
    }
}

void LegacyVideoAdsHandler::DestroyBanner() {
    if (sdk) {
        // Hiding and destroying share one SDK call; true asks it to destroy the banner as well.
        sdk->HideBanner(true);
    }
}

void LegacyVideoAdsHandler::RequestInterstitial() {
    if (sdk) {
        sdk->Load(placementInterstitialID);
    }
}

// The callback parameter is left unnamed because the result travels through
// AdsManager::ExecuteInterstitialCallback instead.
void LegacyVideoAdsHandler::ShowInterstitial(AdvertisementCallback) {
    if (sdk) {
        // Set before Show, because a finish report arriving inside that call would otherwise be
        // dropped by the guard.
        showInProgress = true;
        sdk->Show(placementInterstitialID);
    }
}

void LegacyVideoAdsHandler::RequestRewardedVideo() {
    if (sdk) {
        sdk->Load(placementRewardedVideoID);
    }
}

void LegacyVideoAdsHandler::ShowRewardedVideo(AdvertisementCallback) {
    if (sdk) {
        // The same flag serves interstitials and rewarded videos, so the handler tracks one
        // full-screen show at a time.
        showInProgress = true;
        sdk->Show(placementRewardedVideoID);
    }
}

}  // namespace Lumaris
