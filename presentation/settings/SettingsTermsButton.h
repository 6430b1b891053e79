#pragma once

#include "presentation/settings/SettingsMonetizationLinkButton.h"

namespace Lumaris {

// Opens the terms of use.
class SettingsTermsButton : public SettingsMonetizationLinkButton {
protected:
    const std::string& LinkOf(const MonetizationLinks& links) const override { return links.termsOfUseLink; }
};

}  // namespace Lumaris
