#pragma once

#include <string>

#include "presentation/settings/MonetizationLinks.h"
#include "presentation/settings/SettingsButtonBase.h"

namespace Lumaris {

// A button that opens one of the monetization settings' pages; hidden while monetization is inactive or
// the address is empty. Selecting it makes its UI button the UI's selected object.
class SettingsMonetizationLinkButton : public SettingsButtonBase {
public:
    void Init() override;
    void OnClick() override;
    void Select() override;
    void Deselect() override;

    const std::string& Url() const { return url; }

protected:
    virtual const std::string& LinkOf(const MonetizationLinks& links) const = 0;

private:
    std::string url;
};

}  // namespace Lumaris
