#pragma once

#include <string>

#include "presentation/ui/IAdsBannerState.h"

namespace Lumaris {

// Stored in settings and passed in events: the numbers bind.
enum class AdProvider { Disable = 0, Dummy = 1, AdMob = 2, LegacyVideoAds = 3, LevelPlay = 4 };
enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
enum class ConsentRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
enum class AuthorizationTrackingStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

std::string ToString(AdProvider provider);
std::string ToString(AdType type);
std::string ToString(ConsentRequirementStatus status);

}  // namespace Lumaris
