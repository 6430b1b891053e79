/*
 * Defines the vocabulary shared by the ads manager, its handlers and the settings: which network
 * serves an ad, which kind of ad it is, and the consent and tracking states.
 */
#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"
#include "presentation/ui/IAdsBannerState.h"

namespace Lumaris {

// Stored in settings and passed in events: the numbers bind.
enum class AdProvider { Disable = 0, Dummy = 1, AdMob = 2, LegacyVideoAds = 3, LevelPlay = 4 };
// With Disable at 0, a value-initialised AdProvider means that no network is chosen.
IRONPACT_ENUM(AdProvider, Disable, Dummy, AdMob, LegacyVideoAds, LevelPlay)
enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2 };
IRONPACT_ENUM(AdType, Banner, Interstitial, RewardedVideo)
enum class ConsentRequirementStatus { Unknown = 0, NotRequired = 1, Required = 2 };
IRONPACT_ENUM(ConsentRequirementStatus, Unknown, NotRequired, Required)
enum class AuthorizationTrackingStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };
// The numbers equal those of the iOS tracking authorization status, so they must not be reordered.
IRONPACT_ENUM(AuthorizationTrackingStatus, NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED)
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };
IRONPACT_ENUM(DebugGeography, Disabled, EEA, NotEEA)

std::string ToString(AdProvider provider);
std::string ToString(AdType type);
std::string ToString(ConsentRequirementStatus status);

}  // namespace Lumaris
