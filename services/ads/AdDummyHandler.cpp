/*
 * Implements the provider interface without any network: requests succeed at once, and showing is
 * left to the AdDummyController created during initialisation. If the settings are absent or the
 * dummy is disabled there is no controller, and the show and hide calls then only send their
 * events to AdsManager.
 */
#include "services/ads/AdDummyHandler.h"

#include "engine/platform/Debug.h"
#include "services/ads/AdsManager.h"
#include "services/monetization/Monetization.h"

namespace Lumaris {

void AdDummyHandler::InitProviderAsync(std::function<void(bool)> done) {
    if (Monetization::VerboseLogging()) {
        Engine::Debug::Log("[AdsManager]: Dummy Ads is trying to initialize!");
    }
    if (adsSettings && adsSettings->IsDummyEnabled()) {
        AdDummyController* controller = AdDummyController::CreateObject();
        controller->Init(*adsSettings);
        dummyController = controller;
    }
    if (Monetization::VerboseLogging()) {
        Engine::Debug::Log("[AdsManager]: Dummy Ads initialization complete");
    }
    // Reports success even when no controller was created, and does so before this call returns.
    done(true);
}

void AdDummyHandler::ShowBanner() {
    if (AdDummyController* controller = dummyController.Get()) {
        controller->ShowBanner();
    }
    AdsManager::OnProviderAdDisplayed(providerType, AdType::Banner);
}

void AdDummyHandler::HideBanner() {
    if (AdDummyController* controller = dummyController.Get()) {
        controller->HideBanner();
    }
    AdsManager::OnProviderAdClosed(providerType, AdType::Banner);
}

void AdDummyHandler::DestroyBanner() {
    // The banner object is kept and merely hidden, so a later ShowBanner can bring it back.
    HideBanner();
}

void AdDummyHandler::RequestInterstitial() {
    // Nothing in this class sets the flag back, so after the first request an interstitial counts
    // as loaded from then on.
    isInterstitialLoaded = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::Interstitial);
}

// The callback argument is unused; the result travels through
// AdsManager::ExecuteInterstitialCallback when the page is closed.
void AdDummyHandler::ShowInterstitial(AdvertisementCallback) {
    if (AdDummyController* controller = dummyController.Get()) {
        controller->ShowInterstitial();
    }
    AdsManager::OnProviderAdDisplayed(providerType, AdType::Interstitial);
}

void AdDummyHandler::RequestRewardedVideo() {
    isRewardVideoLoaded = true;
    AdsManager::OnProviderAdLoaded(providerType, AdType::RewardedVideo);
}

void AdDummyHandler::ShowRewardedVideo(AdvertisementCallback) {
    if (AdDummyController* controller = dummyController.Get()) {
        controller->ShowRewardedVideo();
    }
    AdsManager::OnProviderAdDisplayed(providerType, AdType::RewardedVideo);
}

}  // namespace Lumaris
