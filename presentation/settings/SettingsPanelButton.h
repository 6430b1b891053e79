#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Lumaris {

// Opens the settings panel.
class SettingsPanelButton : public Engine::Behaviour {
public:
    void Awake() override;

    Engine::Button* Button() const { return button.Get(); }

private:
    void OnButtonClicked();

    Engine::Ref<Engine::Button> button;
};

}  // namespace Lumaris
