/*
 * Holds the app keys and ad unit ids of one mediation network, plus where and in what shape its
 * banner appears. The constants supply the starting values of the string fields, so a fresh object
 * is already filled in. The reflection lists at the end name the enumerators and the fields for
 * the engine's reflection code, and must be kept in step with the struct.
 */
#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"
#include "services/ads/AdsEnums.h"

namespace Lumaris {

// Settings of the mediation network. Carried as settings only: no provider serves it.
struct LevelPlayContainer {
    enum class BannerPlacementType { Banner = 0, Large = 1, Rectangle = 2, Leaderboard = 3 };

    static constexpr const char* ANDROID_APP_KEY = "0a1b2c3d";
    static constexpr const char* IOS_APP_KEY = "4e5f6a7b";
    static constexpr const char* ANDROID_BANNER_TEST_ID = "testbanner000001";
    static constexpr const char* IOS_BANNER_TEST_ID = "testbanner000002";
    static constexpr const char* ANDROID_INTERSTITIAL_TEST_ID = "testinterstit001";
    static constexpr const char* IOS_INTERSTITIAL_TEST_ID = "testinterstit002";
    static constexpr const char* ANDROID_OPEN_TEST_ID = "testappopen00001";
    static constexpr const char* IOS_OPEN_TEST_ID = "testappopen00002";

    std::string androidAppKey = ANDROID_APP_KEY;
    std::string iOSAppKey = IOS_APP_KEY;
    std::string androidBannerID = ANDROID_BANNER_TEST_ID;
    std::string iOSBannerID = IOS_BANNER_TEST_ID;
    std::string androidInterstitialID = ANDROID_INTERSTITIAL_TEST_ID;
    std::string iOSInterstitialID = IOS_INTERSTITIAL_TEST_ID;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;
};
// The enumerators are listed here a second time, so a new placement type has to be added both to
// the enum and to this list.
IRONPACT_ENUM(LevelPlayContainer::BannerPlacementType, Banner, Large, Rectangle, Leaderboard)

IRONPACT_REFLECT(LevelPlayContainer, androidAppKey, iOSAppKey, androidBannerID, iOSBannerID,
                 androidInterstitialID, iOSInterstitialID, bannerPosition, bannerType)

}  // namespace Lumaris
