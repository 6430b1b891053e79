#include <gtest/gtest.h>

#include "tests/presentation/settings/SettingsFixture.h"

namespace Lumaris {
namespace {

using Panel = SettingsPanelBuilder::Panel;

class SettingsTogglesTest : public SettingsFixture {
protected:
    Panel panel_ = BuildPanel();
};

TEST_F(SettingsTogglesTest, SoundTogglesStayConsistentWithEachOtherAndTheVolumes) {
    EXPECT_TRUE(ShowsOn(panel_.universalToggle));
    EXPECT_TRUE(ShowsOn(panel_.musicToggle));
    EXPECT_TRUE(ShowsOn(panel_.soundToggle));

    panel_.soundToggle->Button()->Press();
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_FALSE(ShowsOn(panel_.soundToggle));
    EXPECT_FALSE(ShowsOn(panel_.universalToggle));
    EXPECT_TRUE(ShowsOn(panel_.musicToggle));

    panel_.universalToggle->Button()->Press();  // both types back to full
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
    EXPECT_TRUE(ShowsOn(panel_.universalToggle));
    EXPECT_TRUE(ShowsOn(panel_.soundToggle));

    AudioController::SetVolume(AudioType::Music, 0.5f);  // anything but exactly 1 reads as off
    EXPECT_FALSE(ShowsOn(panel_.universalToggle));
    EXPECT_FALSE(ShowsOn(panel_.musicToggle));
    EXPECT_TRUE(ShowsOn(panel_.soundToggle));

    panel_.universalToggle->Button()->Press();
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
}

TEST_F(SettingsTogglesTest, ATogglePlaysTheButtonSound) {
    panel_.musicToggle->Button()->Press();
    ASSERT_EQ(PlayingSources(), 1);
    EXPECT_EQ(AudioController::AudioSourcesPool()[0].AudioSource()->clip(), clips_.buttonSound);
}

TEST_F(SettingsTogglesTest, ATogglePicksUpVolumeChangesMadeWhileItWasHidden) {
    panel_.soundToggle->gameObject()->SetActive(false);
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    panel_.soundToggle->gameObject()->SetActive(true);
    EXPECT_FALSE(ShowsOn(panel_.soundToggle));
}

TEST_F(SettingsTogglesTest, TheVibrationToggleWritesAndFollowsTheHapticSwitch) {
    EXPECT_TRUE(ShowsOn(panel_.hapticToggle));
    panel_.hapticToggle->Button()->Press();
    EXPECT_FALSE(Haptic::IsActive());
    EXPECT_FALSE(ShowsOn(panel_.hapticToggle));
    EXPECT_FALSE(SaveController::GetSaveObject<HapticSave>("haptic")->IsActive);

    Haptic::SetIsActive(true);
    EXPECT_TRUE(ShowsOn(panel_.hapticToggle));
}

TEST_F(SettingsTogglesTest, SelectionFadesTheHighlightInAndHidesIt) {
    Engine::Image* highlight = panel_.soundToggle->selectionImage.Get();
    EXPECT_FALSE(highlight->gameObject()->activeSelf());
    panel_.soundToggle->Select();
    EXPECT_TRUE(panel_.soundToggle->IsSelected);
    EXPECT_TRUE(highlight->gameObject()->activeSelf());
    EXPECT_EQ(highlight->color().a, 0.0f);
    world_.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(highlight->color().a, 0.2f);

    panel_.soundToggle->Deselect();
    EXPECT_FALSE(panel_.soundToggle->IsSelected);
    EXPECT_FALSE(highlight->gameObject()->activeSelf());
    EXPECT_EQ(highlight->color().a, 0.0f);
}

}  // namespace
}  // namespace Lumaris
