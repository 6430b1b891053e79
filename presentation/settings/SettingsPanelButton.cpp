#include "presentation/settings/SettingsPanelButton.h"

#include "presentation/settings/SettingsSounds.h"
#include "presentation/settings/UISettings.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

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
