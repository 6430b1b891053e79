/*
 * Turns the active children of the settings content into a list of entries and lets the
 * directional pad walk it. Start builds the list once, the page events put the selection on entry
 * 0 and take it off again, and Update passes at most one press per frame to the list or to the
 * selected entry. All of them share selectedButtonId, which is read through SelectedButton so that
 * an index outside the list gives null.
 */
#include "presentation/settings/GamepadUISettings.h"

#include "presentation/settings/UISettings.h"

#include "engine/scene/GameObject.h"
#include "presentation/input/Control.h"
#include "presentation/input/GamepadControl.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/settings/GamepadButton.h"
#include "presentation/settings/GamepadGroupButtons.h"
#include "presentation/settings/SettingsButtonBase.h"
#include "presentation/settings/SettingsElementsGroup.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

std::string GamepadUISettings::MissingReference() const {
    return GetComponent<UISettings>() ? std::string() : "gamepad navigation needs a UISettings on its object";
}

// The page is fetched before the handlers are added because IsOwnPage compares against it.
// OnDestroy removes the same two handlers.
void GamepadUISettings::Awake() {
    settingsUI = GetComponent<UISettings>();
    UIController::PageOpened.Add(this, &GamepadUISettings::OnPageOpened);
    UIController::PageClosed.Add(this, &GamepadUISettings::OnPageClosed);
}

void GamepadUISettings::OnDestroy() {
    UIController::PageOpened.Remove(this, &GamepadUISettings::OnPageOpened);
    UIController::PageClosed.Remove(this, &GamepadUISettings::OnPageClosed);
}

void GamepadUISettings::Start() {
    BuildEntries();
}

// Entries follow the order of the content's children, so that order is also the walking order.
// Clearing first keeps a repeated call from doubling the list.
void GamepadUISettings::BuildEntries() {
    gamepadButtons.clear();
    UISettings* settings = settingsUI.Get();
    Engine::RectTransform* content = settings ? settings->ContentRectTransform() : nullptr;
    if (!content) {
        return;
    }
    for (const Engine::Transform* child : content->transform()->children()) {
        Engine::GameObject* object = child->gameObject();
        // Children that are inactive at this moment get no entry, which leaves out link buttons
        // that have already hidden themselves in Init.
        if (!object->activeSelf()) {
            continue;
        }
        if (auto* button = object->GetComponent<SettingsButtonBase>()) {
            gamepadButtons.push_back(std::make_unique<GamepadButton>(button));
        } else if (object->GetComponent<SettingsElementsGroup>()) {
            // A group becomes one entry that holds its visible buttons. It is added even when none
            // are visible, so the walk can then stop on a row with nothing to act on.
            std::vector<Engine::Ref<SettingsButtonBase>> shown;
            for (SettingsButtonBase* member : object->GetComponentsInChildren<SettingsButtonBase>(true)) {
                if (member->gameObject() != object && member->gameObject()->activeInHierarchy()) {
                    shown.emplace_back(member);
                }
            }
            gamepadButtons.push_back(std::make_unique<GamepadGroupButtons>(std::move(shown)));
        }
    }
}

IGamepadButton* GamepadUISettings::SelectedButton() const {
    if (selectedButtonId < 0 || selectedButtonId >= EntryCount()) {
        return nullptr;
    }
    return gamepadButtons[static_cast<std::size_t>(selectedButtonId)].get();
}

bool GamepadUISettings::IsOwnPage(const UIPage* page) const {
    return page && page == settingsUI.Get();
}

bool GamepadUISettings::IsGamepadSteering() {
    return Control::IsInitialized() && Control::GetInputType() == InputType::Gamepad;
}

// The event reports other pages too, hence the check. The tag is enabled whatever the input type,
// while the first entry is selected only when a gamepad steers.
void GamepadUISettings::OnPageOpened(UIPage* page, std::type_index /*pageType*/) {
    if (!IsOwnPage(page)) {
        return;
    }
    if (IsGamepadSteering()) {
        selectedButtonId = 0;
        if (IGamepadButton* first = SelectedButton()) {  // an empty list has no first entry
            first->Select();
        }
    }
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Settings);
}

void GamepadUISettings::OnPageClosed(UIPage* page, std::type_index /*pageType*/) {
    if (!IsOwnPage(page)) {
        return;
    }
    if (IsGamepadSteering()) {
        // The entry must be deselected before the index goes back to 0, or the wrong entry would
        // lose its highlight.
        if (IGamepadButton* current = SelectedButton()) {
            current->Deselect();
        }
        selectedButtonId = 0;
    }
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Settings);
}

void GamepadUISettings::MoveSelection(int step) {
    const int target = selectedButtonId + step;
    // The ends do not wrap: with 3 entries and index 2, a step of 1 gives 3 and is ignored, so the
    // last entry stays selected. Past this check the target is a valid index, which is why the new
    // entry needs no null check below.
    if (target < 0 || target >= EntryCount()) {
        return;
    }
    if (IGamepadButton* current = SelectedButton()) {
        current->Deselect();
    }
    selectedButtonId = target;
    SelectedButton()->Select();
}

void GamepadUISettings::Update() {
    UISettings* settings = settingsUI.Get();
    if (!settings || !settings->IsPageDisplayed() || !IsGamepadSteering()) {
        return;
    }
    IGamepadButton* current = SelectedButton();
    // The order of the branches is a priority: if down and A are pressed in the same frame, only
    // the move happens.
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DDown)) {
        MoveSelection(1);
    } else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DUp)) {
        MoveSelection(-1);
    } else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DLeft)) {
        if (current) {
            current->OnLeftButtonPressed();
        }
    } else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DRight)) {
        if (current) {
            current->OnRightButtonPressed();
        }
    } else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A)) {
        if (current) {
            current->OnClick();
        }
    } else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::B)) {
        // Goes through the close button's own handler, so the click sound plays here as well.
        settings->OnCloseButtonClicked();
    }
}

}  // namespace Lumaris
