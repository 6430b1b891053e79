#pragma once

#include "presentation/ui/IAdsBannerState.h"

namespace Lumaris {

// What the safe-area fitter reads: a banner takes screen space when a banner provider is set and forced ads
// are on; the side comes from that provider's settings.
class AdsBannerState : public IAdsBannerState {
public:
    bool IsBannerSpaceReserved() const override;
    BannerPosition Position() const override;
};

}  // namespace Lumaris
