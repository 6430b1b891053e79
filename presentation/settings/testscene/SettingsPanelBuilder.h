#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "presentation/settings/GamepadUISettings.h"
#include "presentation/settings/SettingsElementsGroup.h"
#include "presentation/settings/SettingsHapticToggleButton.h"
#include "presentation/settings/SettingsLinkButton.h"
#include "presentation/settings/SettingsPanelButton.h"
#include "presentation/settings/SettingsPrivacyButton.h"
#include "presentation/settings/SettingsSoundToggleButton.h"
#include "presentation/settings/SettingsTermsButton.h"
#include "presentation/settings/UISettings.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

// Builds a screen canvas with the settings page and a button that opens it, in code: every element is a
// plain square whose sprite shows its state (green on, red off).
class SettingsPanelBuilder {
public:
    // Every row is this high; its state square is a little smaller.
    static constexpr float ELEMENT_HEIGHT = 90.0f;
    static constexpr float BUTTON_SIZE = 70.0f;
    static constexpr float CONTENT_PADDING = 40.0f;

    struct Panel {
        UIController* controller = nullptr;
        UISettings* settings = nullptr;
        GamepadUISettings* gamepad = nullptr;
        SettingsPanelButton* openButton = nullptr;
        SettingsSoundToggleButton* universalToggle = nullptr;
        SettingsSoundToggleButton* musicToggle = nullptr;
        SettingsSoundToggleButton* soundToggle = nullptr;
        SettingsHapticToggleButton* hapticToggle = nullptr;
        SettingsElementsGroup* linkGroup = nullptr;
        SettingsPrivacyButton* privacyButton = nullptr;
        SettingsTermsButton* termsButton = nullptr;
        SettingsLinkButton* linkButton = nullptr;
    };

    static std::shared_ptr<Engine::Sprite> OnSprite();
    static std::shared_ptr<Engine::Sprite> OffSprite();

    // The canvas, page and elements, with UIController started and its pages set up. `linkUrl` is the plain
    // link button's address.
    static Panel Build(Engine::Scene& scene, const std::string& linkUrl = "https://example.org/help");
};

}  // namespace Lumaris
