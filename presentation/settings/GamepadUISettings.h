#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "presentation/settings/IGamepadButton.h"
#include "presentation/settings/UISettings.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris {

// Walks the settings list with the directional pad while the page is open and a gamepad steers.
class GamepadUISettings : public Engine::Behaviour {
public:
    void Awake() override;
    std::string MissingReference() const override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Null while the list is empty.
    IGamepadButton* SelectedButton() const;
    int SelectedButtonId() const { return selectedButtonId; }
    int EntryCount() const { return static_cast<int>(gamepadButtons.size()); }

private:
    void BuildEntries();
    void OnPageOpened(UIPage* page, std::type_index pageType);
    void OnPageClosed(UIPage* page, std::type_index pageType);
    void MoveSelection(int step);
    bool IsOwnPage(const UIPage* page) const;
    static bool IsGamepadSteering();

    int selectedButtonId = 0;
    std::vector<std::unique_ptr<IGamepadButton>> gamepadButtons;
    Engine::Ref<UISettings> settingsUI;
};

}  // namespace Lumaris
