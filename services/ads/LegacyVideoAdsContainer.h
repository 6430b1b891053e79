/*
 * Keeps the ids and banner position that LegacyVideoAdsHandler copies out when it initialises. It
 * is plain data with defaults, plus one helper that reduces the seven placements to top or bottom.
 */
#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// Settings of the legacy video-ads network.
struct LegacyVideoAdsContainer {
    // The handler casts this value to int for SetBannerPosition, so the numbers matter as well as
    // the names: BOTTOM_CENTER reaches the SDK as 4.
    enum class BannerPlacement {
        TOP_LEFT = 0,
        TOP_CENTER = 1,
        TOP_RIGHT = 2,
        BOTTOM_LEFT = 3,
        BOTTOM_CENTER = 4,
        BOTTOM_RIGHT = 5,
        CENTER = 6
    };
    static constexpr const char* DEFAULT_APP_ID = "1234567";

    std::string androidAppID = DEFAULT_APP_ID;
    std::string iOSAppID = DEFAULT_APP_ID;
    // Placement ids need to differ from one another, because the handler tells the kind of ad only
    // by comparing the reported id with them, banner first.
    std::string androidBannerID = "banner";
    std::string iOSBannerID = "banner";
    std::string androidInterstitialID = "video";
    std::string iOSInterstitialID = "video";
    std::string androidRewardedVideoID = "rewardedVideo";
    std::string iOSRewardedVideoID = "rewardedVideo";
    BannerPlacement bannerPosition = BannerPlacement::BOTTOM_CENTER;

    // The legacy TOP_* placements put the banner at the top; every other one at the bottom.
    bool IsTopPlacement() const {
        return bannerPosition == BannerPlacement::TOP_LEFT || bannerPosition == BannerPlacement::TOP_CENTER ||
               bannerPosition == BannerPlacement::TOP_RIGHT;
    }
};
IRONPACT_ENUM(LegacyVideoAdsContainer::BannerPlacement, TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT,
              BOTTOM_CENTER, BOTTOM_RIGHT, CENTER)

IRONPACT_REFLECT(LegacyVideoAdsContainer, androidAppID, iOSAppID, androidBannerID, iOSBannerID,
                 androidInterstitialID, iOSInterstitialID, androidRewardedVideoID, iOSRewardedVideoID,
                 bannerPosition)

}  // namespace Lumaris
