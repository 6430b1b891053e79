#include "presentation/settings/GamepadUISettings.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "presentation/input/Control.h"
#include "presentation/settings/GamepadGroupButtons.h"
#include "tests/presentation/settings/SettingsFixture.h"

namespace Lumaris {
namespace {

using Engine::GamepadButton;

class GamepadUISettingsTest : public SettingsFixture {
protected:
    GamepadUISettingsTest() {
        Engine::Input::Init();
        pad_ = std::make_unique<Engine::VirtualGamepad>();
        NextFrame();
        Control::Init(InputType::Gamepad, nullptr, Engine::GameObject::Create("Controls"));
        MonetizationLinks::Set({true, "https://example.org/privacy", "https://example.org/terms"});
        panel_ = BuildPanel();
        world_.Step();  // the navigator builds its entries at start
    }
    ~GamepadUISettingsTest() override {
        Control::UnloadStatic();
        pad_.reset();
        Engine::Input::Shutdown();
    }

    static void NextFrame() {
        Engine::VirtualGamepad::Update();
        Engine::Input::BeginFrame();
    }

    // One press of a pad button, seen by the navigator in the frame it went down.
    void Press(GamepadButton button) {
        pad_->SetButton(button, true);
        NextFrame();
        panel_.gamepad->Update();
        pad_->SetButton(button, false);
        NextFrame();
    }

    void Open() {
        UIController::ShowPage<UISettings>();
        world_.StepSeconds(0.35);
    }

    std::unique_ptr<Engine::VirtualGamepad> pad_;
    SettingsPanelBuilder::Panel panel_;
};

TEST_F(GamepadUISettingsTest, TheListHoldsTheShownEntriesAndThePadWaitsForThePage) {
    EXPECT_EQ(panel_.gamepad->EntryCount(), 6);  // four toggles, the help link, the row of two links
    Press(GamepadButton::DPadDown);
    Press(GamepadButton::A);
    EXPECT_EQ(panel_.gamepad->SelectedButtonId(), 0);
    EXPECT_FALSE(panel_.universalToggle->IsSelected);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
}

TEST_F(GamepadUISettingsTest, OpeningSelectsTheFirstEntryAndEnablesTheSettingsTag) {
    UIGamepadButton::DisableAllTags();
    Open();
    EXPECT_EQ(panel_.gamepad->SelectedButtonId(), 0);
    EXPECT_TRUE(panel_.universalToggle->IsSelected);
    EXPECT_TRUE(HasAnyTag(UIGamepadButton::ActiveButtonTags(), UIGamepadButtonTag::Settings));

    UIController::HidePage<UISettings>();
    world_.StepSeconds(0.35);
    EXPECT_FALSE(panel_.universalToggle->IsSelected);
    EXPECT_FALSE(HasAnyTag(UIGamepadButton::ActiveButtonTags(), UIGamepadButtonTag::Settings));
}

TEST_F(GamepadUISettingsTest, TheDirectionalPadWalksTheListAndStopsAtItsEnds) {
    Open();
    Press(GamepadButton::DPadUp);  // already on the first entry
    EXPECT_EQ(panel_.gamepad->SelectedButtonId(), 0);

    Press(GamepadButton::DPadDown);
    EXPECT_FALSE(panel_.universalToggle->IsSelected);
    EXPECT_TRUE(panel_.musicToggle->IsSelected);
    for (int i = 0; i < 10; ++i) {
        Press(GamepadButton::DPadDown);
    }
    EXPECT_EQ(panel_.gamepad->SelectedButtonId(), 5);  // the privacy and terms row
    EXPECT_TRUE(panel_.privacyButton->IsSelected);
    Press(GamepadButton::DPadLeft);  // the first of the row already
    EXPECT_TRUE(panel_.privacyButton->IsSelected);
    Press(GamepadButton::DPadRight);
    EXPECT_FALSE(panel_.privacyButton->IsSelected);
    EXPECT_TRUE(panel_.termsButton->IsSelected);
    Press(GamepadButton::DPadRight);  // no wrap-around
    EXPECT_TRUE(panel_.termsButton->IsSelected);

    Press(GamepadButton::DPadUp);
    EXPECT_FALSE(panel_.termsButton->IsSelected);
    EXPECT_TRUE(panel_.linkButton->IsSelected);
}

TEST_F(GamepadUISettingsTest, AClicksTheEntryAndBClosesThePage) {
    Open();
    Press(GamepadButton::DPadDown);
    Press(GamepadButton::DPadDown);
    Press(GamepadButton::A);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);

    Press(GamepadButton::B);
    world_.StepSeconds(0.35);
    EXPECT_FALSE(panel_.settings->IsPageDisplayed());
}

// The navigator rebuilds its list at its start: `hideLinkRow` leaves it empty, else one empty row remains.
TEST_F(GamepadUISettingsTest, AnEmptyListOrAnEmptyRowIsSafe) {
    for (bool hideLinkRow : {false, true}) {
        for (SettingsButtonBase* element : std::initializer_list<SettingsButtonBase*>{
                 panel_.universalToggle, panel_.musicToggle, panel_.soundToggle, panel_.hapticToggle,
                 panel_.privacyButton, panel_.termsButton, panel_.linkButton}) {
            element->gameObject()->SetActive(false);
        }
        panel_.linkGroup->gameObject()->SetActive(!hideLinkRow);
        panel_.gamepad->Start();
        EXPECT_EQ(panel_.gamepad->EntryCount(), hideLinkRow ? 0 : 1);
        Open();
        EXPECT_EQ(panel_.gamepad->SelectedButton() == nullptr, hideLinkRow);
        for (GamepadButton button : {GamepadButton::DPadDown, GamepadButton::DPadRight, GamepadButton::A}) {
            Press(button);
        }
        EXPECT_TRUE(panel_.settings->IsPageDisplayed());
        UIController::HidePage<UISettings>();
        world_.StepSeconds(0.35);
    }
}

}  // namespace
}  // namespace Lumaris
