/*
 * Turns the ads enums into the names used in log messages. The switches have no default branch, so
 * a value that matches no enumerator drops out of the switch and is written as its number instead.
 */
#include "services/ads/AdsEnums.h"

namespace Lumaris {

std::string ToString(AdProvider provider) {
    switch (provider) {
        case AdProvider::Disable:
            return "Disable";
        case AdProvider::Dummy:
            return "Dummy";
        case AdProvider::AdMob:
            return "AdMob";
        case AdProvider::LegacyVideoAds:
            return "LegacyVideoAds";
        case AdProvider::LevelPlay:
            return "LevelPlay";
    }
    // Reached for a number with no enumerator, such as one cast from stored data: 7 gives "7".
    return std::to_string(static_cast<int>(provider));
}

std::string ToString(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::RewardedVideo:
            return "RewardedVideo";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(ConsentRequirementStatus status) {
    switch (status) {
        case ConsentRequirementStatus::Unknown:
            return "Unknown";
        case ConsentRequirementStatus::NotRequired:
            return "NotRequired";
        case ConsentRequirementStatus::Required:
            return "Required";
    }
    // The same numeric fallback keeps an unexpected status readable in a log.
    return std::to_string(static_cast<int>(status));
}

}  // namespace Lumaris
