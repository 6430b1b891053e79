/*
 * Listens to the button on its own object and answers a click by asking UIController for the
 * settings page, then playing the click sound. Without a button Awake adds no handler, and
 * MissingReference reports the need.
 */
#include "presentation/settings/SettingsPanelButton.h"

#include "presentation/settings/SettingsSounds.h"
#include "presentation/settings/UISettings.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

std::string SettingsPanelButton::MissingReference() const {
    return GetComponent<Engine::Button>() ? std::string()
                                          : "the settings panel button needs a Button on its object";
}

void SettingsPanelButton::Awake() {
    button = GetComponent<Engine::Button>();
    if (Engine::Button* own = Button()) {
        own->onClick.Add(this, &SettingsPanelButton::OnButtonClicked);
    }
}

void SettingsPanelButton::OnButtonClicked() {
    UIController::ShowPage<UISettings>();
    PlayButtonSound();
}

}  // namespace Lumaris
