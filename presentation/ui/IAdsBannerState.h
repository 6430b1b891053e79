#pragma once

#include "engine/reflect/EnumValues.h"

namespace Lumaris {

enum class BannerPosition { Bottom = 0, Top = 1 };
IRONPACT_ENUM(BannerPosition, Bottom, Top)

// What the UI needs to know about banner adverts, filled in by the ads manager at start-up. Until then
// (and in builds without ads) no banner space is reserved.
class IAdsBannerState {
public:
    virtual ~IAdsBannerState() = default;
    // A banner provider is configured and banner and interstitial adverts are enabled.
    virtual bool IsBannerSpaceReserved() const = 0;
    virtual BannerPosition Position() const = 0;

    // The state in use; null means "no banner".
    static const IAdsBannerState* Current() { return current; }
    static void SetCurrent(const IAdsBannerState* state) { current = state; }

private:
    static inline const IAdsBannerState* current = nullptr;
};

}  // namespace Lumaris
