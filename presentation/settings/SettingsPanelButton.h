/*
 * Declares a behaviour that turns a click on its object's button into a request for the settings
 * page.
 */
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Lumaris {

// Opens the settings panel.
class SettingsPanelButton : public Engine::Behaviour {
public:
    void Awake() override;
    std::string MissingReference() const override;

    Engine::Button* Button() const { return button.Get(); }

private:
    void OnButtonClicked();

    // Null until Awake has found the button.
    Engine::Ref<Engine::Button> button;
};

}  // namespace Lumaris
