#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "core/tween/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/PersistentData.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "presentation/audio/AudioClips.h"
#include "presentation/audio/AudioController.h"
#include "presentation/audio/CustomMusicController.h"
#include "presentation/audio/MusicSource.h"
#include "support/AudioSignal.h"

// A fresh save folder, the tween engine and the loopback device, which mixes only when a test renders,
// so a sound plays until the test lets time run on the device.
class AudioFixture : public testing::Test {
protected:
    static constexpr int kRate = 44100;

    AudioFixture() {
        Engine::PersistentData::SetPath(folder_.Path().string());
        Lumaris::Serializer::Init();
    }

    void SetUp() override {
        ASSERT_TRUE(Engine::AudioDevice::OpenLoopback(kRate));
        Lumaris::SaveController::Init(0.0f, false, 0.0f);
        // The 3D defaults outlive UnloadStatic, so every test starts from the module's defaults.
        Lumaris::AudioController::OverrideDefault3DAudioSettings(
            30.0f, 180.0f, Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
        Engine::GameObject::Create("Tween")->AddComponent<Lumaris::Tween>()->Init(64, 8, 8);
    }

    void TearDown() override {
        Lumaris::CustomMusicController::UnloadStatic();
        Lumaris::MusicSource::UnloadStatic();
        Lumaris::AudioController::UnloadStatic();
        Lumaris::Tween::UnloadStatic();
        Lumaris::SaveController::UnloadStatic();
        Engine::AudioDevice::Close();
    }

    // The save controller and the audio service start again from the file, as in a new run.
    void Restart(int poolSize = 4) {
        Lumaris::SaveController::Save(true, false);
        Lumaris::AudioController::UnloadStatic();
        Lumaris::SaveController::UnloadStatic();
        Lumaris::SaveController::Init(0.0f, false, 0.0f);
        Lumaris::AudioController::Init(&clips_, poolSize);
    }

    static std::shared_ptr<Engine::AudioClip> Tone(const std::string& name, float hz = 440.0f,
                                                   float seconds = 1.0f) {
        return Engine::AudioClip::FromPcm(name, AudioSignal::Tone(hz, seconds, kRate));
    }

    // Skips the mixer's fade-in, then renders a window to measure.
    static std::vector<float> Listen(float seconds = 0.1f) {
        Engine::AudioDevice::RenderLoopback(1024);
        return Engine::AudioDevice::RenderLoopback(static_cast<int>(seconds * kRate));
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
