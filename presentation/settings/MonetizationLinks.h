#pragma once

#include <string>

namespace Lumaris {

// What the settings panel needs from the monetization settings: whether monetization is active and the
// privacy-policy and terms-of-use addresses. The monetization start-up fills it; until then monetization
// reads as inactive, so the privacy and terms buttons are hidden.
struct MonetizationLinks {
    bool isActive = false;
    std::string privacyLink;
    std::string termsOfUseLink;

    static const MonetizationLinks& Current();
    static void Set(MonetizationLinks links);
};

}  // namespace Lumaris
