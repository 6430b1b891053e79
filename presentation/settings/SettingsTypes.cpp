/*
 * Registers the settings components by name, so that the registry can find each one from its
 * string. The abstract bases SettingsButtonBase and SettingsMonetizationLinkButton are not
 * registered, because they cannot be created themselves.
 */
#include "presentation/settings/SettingsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "presentation/settings/GamepadUISettings.h"
#include "presentation/settings/SettingsElementsGroup.h"
#include "presentation/settings/SettingsHapticToggleButton.h"
#include "presentation/settings/SettingsLinkButton.h"
#include "presentation/settings/SettingsPanelButton.h"
#include "presentation/settings/SettingsPrivacyButton.h"
#include "presentation/settings/SettingsSoundToggleButton.h"
#include "presentation/settings/SettingsTermsButton.h"

namespace Lumaris {

void RegisterSettingsTypes() {
    // Each name is a plain string, independent of the class name beside it: renaming a class
    // leaves it as it was, while changing the string breaks any asset that uses the old one. A new
    // settings component needs its own line here.
    Engine::ComponentRegistry::Register<UISettings>("UISettings");
    Engine::ComponentRegistry::Register<GamepadUISettings>("GamepadUISettings");
    Engine::ComponentRegistry::Register<SettingsSoundToggleButton>("SettingsSoundToggleButton");
    Engine::ComponentRegistry::Register<SettingsHapticToggleButton>("SettingsHapticToggleButton");
    Engine::ComponentRegistry::Register<SettingsLinkButton>("SettingsLinkButton");
    Engine::ComponentRegistry::Register<SettingsPrivacyButton>("SettingsPrivacyButton");
    Engine::ComponentRegistry::Register<SettingsTermsButton>("SettingsTermsButton");
    Engine::ComponentRegistry::Register<SettingsElementsGroup>("SettingsElementsGroup");
    Engine::ComponentRegistry::Register<SettingsPanelButton>("SettingsPanelButton");
}

}  // namespace Lumaris
