#pragma once

#include <string>
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"

#include "presentation/settings/SettingsButtonBase.h"

namespace Lumaris {

// Opens an outside web page. Without an address the button is hidden, like the privacy and terms buttons.
class SettingsLinkButton : public SettingsButtonBase {
public:
    std::string url;

    void Init() override;
    void OnClick() override;
};

IRONPACT_REFLECT(SettingsLinkButton, url)

}  // namespace Lumaris
