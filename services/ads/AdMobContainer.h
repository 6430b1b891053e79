/*
 * Plain settings data for AdMobHandler, filled through reflection, with defaults that let the ads
 * run on test units until real ids are entered. The handler reads the unit id each time it
 * requests an ad, so a changed id takes effect with the next request. A new field must also be
 * added to the IRONPACT_REFLECT list to be part of the reflected data.
 */
#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"
#include "services/ads/AdsEnums.h"

namespace Lumaris {

// Settings of the mobile ads network. Only the Android values are read on this platform.
struct AdMobContainer {
    // The IRONPACT_ENUM list below names the same four values, so both have to change together.
    enum class BannerPlacementType { Banner = 0, MediumRectangle = 1, IABBanner = 2, Leaderboard = 3 };

    // Test units: ids in the network's shape that no real account owns.
    static constexpr const char* ANDROID_BANNER_TEST_ID = "test-unit-0000000000000000/0000000001";
    static constexpr const char* IOS_BANNER_TEST_ID = "test-unit-0000000000000000/0000000002";
    static constexpr const char* ANDROID_INTERSTITIAL_TEST_ID = "test-unit-0000000000000000/0000000003";
    static constexpr const char* IOS_INTERSTITIAL_TEST_ID = "test-unit-0000000000000000/0000000004";
    static constexpr const char* ANDROID_REWARDED_VIDEO_TEST_ID = "test-unit-0000000000000000/0000000005";
    static constexpr const char* IOS_REWARDED_VIDEO_TEST_ID = "test-unit-0000000000000000/0000000006";
    static constexpr const char* ANDROID_OPEN_TEST_ID = "test-unit-0000000000000000/0000000007";
    static constexpr const char* IOS_OPEN_TEST_ID = "test-unit-0000000000000000/0000000008";

    std::string androidAppId;
    std::string iosAppId;
    // A unit id belongs to one ad format, so each format has its own field per platform.
    std::string androidBannerID = ANDROID_BANNER_TEST_ID;
    std::string iOSBannerID = IOS_BANNER_TEST_ID;
    std::string androidInterstitialID = ANDROID_INTERSTITIAL_TEST_ID;
    std::string iOSInterstitialID = IOS_INTERSTITIAL_TEST_ID;
    std::string androidRewardedVideoID = ANDROID_REWARDED_VIDEO_TEST_ID;
    std::string iOSRewardedVideoID = IOS_REWARDED_VIDEO_TEST_ID;
    // Read once, when the SDK finishes initialising; switching it on afterwards does not start app
    // open ads.
    bool useAppOpenAd = false;
    std::string androidAppOpenAdID = ANDROID_OPEN_TEST_ID;
    std::string iOSAppOpenAdID = IOS_OPEN_TEST_ID;
    // Whole hours counted from the moment the ad has loaded. With 4, an ad loaded at 10:00 can be
    // shown until just before 14:00.
    int appOpenAdExpirationHoursTime = 4;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
    BannerPosition bannerPosition = BannerPosition::Bottom;
};
IRONPACT_ENUM(AdMobContainer::BannerPlacementType, Banner, MediumRectangle, IABBanner, Leaderboard)

IRONPACT_REFLECT(AdMobContainer, androidAppId, iosAppId, androidBannerID, iOSBannerID, androidInterstitialID,
                 iOSInterstitialID, androidRewardedVideoID, iOSRewardedVideoID, useAppOpenAd,
                 androidAppOpenAdID, iOSAppOpenAdID, appOpenAdExpirationHoursTime, bannerType, bannerPosition)

}  // namespace Lumaris
