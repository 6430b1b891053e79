/*
 * Picks the privacy address from the monetization links; the base class does the hiding and
 * opening.
 */
#pragma once

#include "presentation/settings/SettingsMonetizationLinkButton.h"

namespace Lumaris {

// Opens the privacy policy.
class SettingsPrivacyButton : public SettingsMonetizationLinkButton {
protected:
    const std::string& LinkOf(const MonetizationLinks& links) const override { return links.privacyLink; }
};

}  // namespace Lumaris
