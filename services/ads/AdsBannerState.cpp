/*
 * Answers the layout's questions about the banner from the ads manager's current settings and
 * keeps no state of its own, so a changed setting or forced-ad flag shows at the next call.
 */
#include "services/ads/AdsBannerState.h"

#include "services/ads/AdsManager.h"

namespace Lumaris {

bool AdsBannerState::IsBannerSpaceReserved() const {
    const AdsSettings* settings = AdsManager::Settings();
    return settings && settings->bannerType != AdProvider::Disable && AdsManager::IsForcedAdEnabled();
}

BannerPosition AdsBannerState::Position() const {
    const AdsSettings* settings = AdsManager::Settings();
    // Without settings no space is reserved either, so this side is only a harmless default.
    if (!settings) {
        return BannerPosition::Bottom;
    }
    switch (settings->bannerType) {
        case AdProvider::AdMob:
            return settings->adMobContainer.bannerPosition;
        case AdProvider::LegacyVideoAds:
            return settings->legacyVideoAdsContainer.IsTopPlacement() ? BannerPosition::Top
                                                                      : BannerPosition::Bottom;
        case AdProvider::LevelPlay:
            return settings->levelPlayContainer.bannerPosition;
        // Dummy takes this branch, and so does Disable, for which IsBannerSpaceReserved is false.
        default:
            return settings->dummyContainer.bannerPosition;
    }
}

}  // namespace Lumaris
