#pragma once

#include <gtest/gtest.h>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "core/tween/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "presentation/audio/AudioController.h"
#include "presentation/haptic/Haptic.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/settings/MonetizationLinks.h"
#include "presentation/settings/testscene/SettingsPanelBuilder.h"
#include "support/AudioSignal.h"

// The services the panel talks to (save, tweens, audio on the loopback device, haptics) and the panel as
// the test scene builds it. Tests that change the monetization links build the panel themselves.
class SettingsFixture : public testing::Test {
protected:
    SettingsFixture() {
        Engine::Screen::SetSize(1280, 720);
        Engine::PersistentData::SetPath(folder_.Path().string());
        Lumaris::Serializer::Init();
        Engine::AudioDevice::OpenLoopback();
        Lumaris::SaveController::Init(0.0f, false, 0.0f);
        Engine::GameObject::Create("Tween")->AddComponent<Lumaris::Tween>()->Init(64, 8, 8);
        clips_.buttonSound = Engine::AudioClip::FromPcm("button", AudioSignal::Tone(880.0f, 1.0f));
        Lumaris::AudioController::Init(&clips_, 4);
        Lumaris::Haptic::Init();
    }

    ~SettingsFixture() override {
        Lumaris::MonetizationLinks::Set({});
        Lumaris::UIGamepadButton::UnloadStatic();
        Lumaris::Haptic::UnloadStatic();
        Lumaris::AudioController::UnloadStatic();
        Lumaris::Tween::UnloadStatic();
        Lumaris::SaveController::UnloadStatic();
        Engine::AudioDevice::Close();
    }

    Lumaris::SettingsPanelBuilder::Panel BuildPanel(const std::string& linkUrl = "https://example.org/help") {
        return Lumaris::SettingsPanelBuilder::Build(Engine::SceneManager::GetActiveScene(), linkUrl);
    }

    template <typename Toggle>
    static bool ShowsOn(const Toggle* toggle) {
        return toggle->imageRef->sprite() == Lumaris::SettingsPanelBuilder::OnSprite();
    }

    static int PlayingSources() {
        int playing = 0;
        for (const Lumaris::AudioSourceCase& sourceCase : Lumaris::AudioController::AudioSourcesPool()) {
            playing += sourceCase.IsPlaying() ? 1 : 0;
        }
        return playing;
    }

    Engine::TempFolder folder_;
    Engine::TestWorld world_;
    Lumaris::AudioClips clips_;
};
