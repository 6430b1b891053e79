/*
 * Holds the ad configuration as plain data with defaults, so a default-constructed object is
 * already complete. The three provider fields choose a network separately for each ad type, and
 * the containers carry every network's own settings by value, whichever networks are chosen.
 * AdsManager keeps a pointer to const settings, and handlers read their container from there.
 */
#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "services/ads/AdDummyContainer.h"
#include "services/ads/AdMobContainer.h"
#include "services/ads/AdsEnums.h"
#include "services/ads/LegacyVideoAdsContainer.h"
#include "services/ads/LevelPlayContainer.h"

namespace Lumaris {

// Which provider serves each ad type, the interstitial timing, the consent switches and each network's
// settings.
struct AdsSettings {
    AdProvider bannerType = AdProvider::Dummy;
    AdProvider interstitialType = AdProvider::Dummy;
    AdProvider rewardedVideoType = AdProvider::Dummy;
    bool loadAdsOnStart = true;
    float interstitialFirstStartDelay = 40.0f;
    float interstitialStartDelay = 40.0f;
    float interstitialShowingDelay = 30.0f;
    bool autoShowInterstitial = false;
    float loadingAdDuration = 0.0f;
    std::string loadingMessage = "Ad is loading..";
    bool isUMPEnabled = true;
    bool umpTagForUnderAgeOfConsent = false;
    bool umpDebugMode = false;
    DebugGeography umpDebugGeography = DebugGeography::Disabled;
    bool isIDFAEnabled = false;
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
    AdMobContainer adMobContainer;
    LegacyVideoAdsContainer legacyVideoAdsContainer;
    LevelPlayContainer levelPlayContainer;
    AdDummyContainer dummyContainer;

    // One ad type on Dummy is enough. A fresh object returns true, since all three fields start
    // there; with two moved to other providers it still returns true until the third is moved too.
    bool IsDummyEnabled() const {
        return bannerType == AdProvider::Dummy || interstitialType == AdProvider::Dummy ||
               rewardedVideoType == AdProvider::Dummy;
    }
};

// The list is written by hand and names every field, so a field added, renamed or removed above
// has to be changed here as well.
IRONPACT_REFLECT(AdsSettings, bannerType, interstitialType, rewardedVideoType, loadAdsOnStart,
                 interstitialFirstStartDelay, interstitialStartDelay, interstitialShowingDelay,
                 autoShowInterstitial, loadingAdDuration, loadingMessage, isUMPEnabled,
                 umpTagForUnderAgeOfConsent, umpDebugMode, umpDebugGeography, isIDFAEnabled,
                 trackingDescription, adMobContainer, legacyVideoAdsContainer, levelPlayContainer,
                 dummyContainer)

}  // namespace Lumaris
