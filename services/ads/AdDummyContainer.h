#pragma once

#include "engine/reflect/Reflect.h"
#include "services/ads/AdsEnums.h"

namespace Lumaris {

// Settings of the on-screen stand-in provider.
struct AdDummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;
};

IRONPACT_REFLECT(AdDummyContainer, bannerPosition)

}  // namespace Lumaris
