/*
 * Declares the provider that serves test ads, keeping just a reference to the on-screen controller
 * and two loaded flags. The flags start false, so a request has to come before the first ad of
 * either kind counts as loaded.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "services/ads/AdDummyController.h"
#include "services/ads/AdProviderHandler.h"

namespace Lumaris {

// The stand-in provider: its ads are always loaded at once and shown by the on-screen dummy.
class AdDummyHandler : public AdProviderHandler {
public:
    using AdProviderHandler::AdProviderHandler;

    void InitProviderAsync(std::function<void(bool)> done) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void RequestInterstitial() override;
    void ShowInterstitial(AdvertisementCallback callback) override;
    bool IsInterstitialLoaded() override { return isInterstitialLoaded; }
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(AdvertisementCallback callback) override;
    bool IsRewardedVideoLoaded() override { return isRewardVideoLoaded; }

private:
    // Stays empty when the dummy is disabled, which is why its uses test it first.
    Engine::Ref<AdDummyController> dummyController;
    bool isInterstitialLoaded = false;
    bool isRewardVideoLoaded = false;
};

}  // namespace Lumaris
