/*
 * Tests how a clip handler decides whether, where and how loudly to play a clip. Without advanced
 * settings a call goes straight to the controller's pool; with them the handler can drop calls
 * that come too soon, raise the pitch from play to play and use a source of its own. Tests set the
 * handler's fields, call Init, then play and step game time, which the delay and pitch rules
 * measure. Pool use is read from the count of playing pooled sources.
 */
#include "presentation/audio/AudioClipHandler.h"

#include <gtest/gtest.h>

#include "tests/presentation/audio/AudioFixture.h"

namespace Lumaris {
namespace {

class AudioClipHandlerTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        AudioController::Init(&clips_, 4);
        world_.Step();  // game time starts above 0
    }

    // Play-on-awake is off so that the source sounds only once the handler plays it.
    Engine::AudioSource* MakeOwnSource() {
        auto* source = Engine::GameObject::Create("Own")->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }

    // Sounds end only when the loopback device renders, which these tests never do, so each
    // started sound still counts as playing at the checks.
    std::shared_ptr<Engine::AudioClip> clip_ = Tone("step", 440.0f, 5.0f);
};

TEST_F(AudioClipHandlerTest, WithoutAdvancedSettingsEveryCallPlaysThroughTheController) {
    AudioClipHandler handler;
    handler.clipVolume = 0.5f;
    handler.minDelay = 10.0f;  // ignored without advanced settings
    handler.Init();
    handler.Play(clip_);
    handler.Play(clip_);
    EXPECT_EQ(PlayingSources(), 2);
    EXPECT_FLOAT_EQ(AudioController::AudioSourcesPool()[0].AudioSource()->volume(), 0.5f);
    EXPECT_EQ(AudioController::AudioSourcesPool()[0].AudioSource()->pitch(), 1.0f);
}

TEST_F(AudioClipHandlerTest, CallsSoonerThanTheMinimumDelayAreDropped) {
    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.minDelay = 0.2f;
    handler.Init();
    handler.Play(clip_);
    world_.StepSeconds(0.1);
    handler.Play(clip_);
    EXPECT_EQ(PlayingSources(), 1);
    // The third call comes 0.25 s after the first play but only 0.15 s after the dropped one. It
    // plays, so a dropped call does not restart the 0.2 s delay.
    world_.StepSeconds(0.15);
    handler.Play(clip_);
    EXPECT_EQ(PlayingSources(), 2);
}

TEST_F(AudioClipHandlerTest, PitchRisesStepByStepAndRestartsAfterAPause) {
    Engine::AudioSource* own = MakeOwnSource();
    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.dynamicPitch = true;
    handler.customAudioSource = own;
    handler.Init();

    // Ten steps of 0.04 lead from 0.8 to 1.2, after which the pitch stays at the top. The 0.5 s
    // between plays is too short to count as a pause.
    const float expected[] = {0.8f,  0.84f, 0.88f, 0.92f, 0.96f, 1.0f, 1.04f,
                              1.08f, 1.12f, 1.16f, 1.2f,  1.2f,  1.2f};
    for (float pitch : expected) {
        handler.Play(clip_);
        EXPECT_NEAR(own->pitch(), pitch, 1e-5f);
        world_.StepSeconds(0.5);
    }
    world_.StepSeconds(1.0);  // a pause of 1.5 s since the last play
    handler.Play(clip_);
    EXPECT_NEAR(own->pitch(), 0.8f, 1e-5f);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_EQ(PlayingSources(), 0);  // the own source, never the pool
}

TEST_F(AudioClipHandlerTest, NoPitchStepsKeepsTheLowestPitch) {
    Engine::AudioSource* own = MakeOwnSource();
    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.dynamicPitch = true;
    handler.pitchSteps = 0;
    handler.customAudioSource = own;
    handler.Init();
    for (int play = 0; play < 3; ++play) {
        handler.Play(clip_);
        // A pitch that is not a number would fail this comparison too, so zero steps must still
        // give a usable value.
        EXPECT_NEAR(own->pitch(), 0.8f, 1e-5f) << play;
        world_.StepSeconds(0.5);
    }
}

TEST_F(AudioClipHandlerTest, TheOwnSourceFollowsVolumeChangesOfItsTypeAndFades) {
    Engine::AudioSource* own = MakeOwnSource();
    AudioClipHandler handler;
    handler.advancedSettings = true;
    handler.audioType = AudioType::Music;
    handler.clipVolume = 0.5f;
    handler.customAudioSource = own;
    handler.Init();
    handler.Play(clip_);
    EXPECT_FLOAT_EQ(own->volume(), 0.5f);

    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(own->volume(), 0.5f);
    // The source's volume is the type's volume times the clip volume: 0.4 * 0.5 = 0.2. The sound
    // change before it left the music source alone.
    AudioController::SetVolume(AudioType::Music, 0.4f);
    EXPECT_FLOAT_EQ(own->volume(), 0.2f);

    ASSERT_TRUE(handler.DoVolume(1.0f, 0.5f));
    world_.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(own->volume(), 0.4f);  // music 0.4 times the faded clip volume 1

    handler.StopPlaying();
    EXPECT_FALSE(own->isPlaying());
    handler.Unload();
    // After Unload the handler no longer follows volume changes; otherwise the source would rise
    // to 1.
    AudioController::SetVolume(AudioType::Music, 1.0f);
    EXPECT_FLOAT_EQ(own->volume(), 0.4f);
}

TEST_F(AudioClipHandlerTest, DoVolumeNeedsAdvancedSettingsAndAnOwnSource) {
    AudioClipHandler plain;
    EXPECT_FALSE(plain.DoVolume(0.0f, 1.0f));
    // This handler lacks only the source, while the plain one lacks both conditions.
    AudioClipHandler withoutSource;
    withoutSource.advancedSettings = true;
    EXPECT_FALSE(withoutSource.DoVolume(0.0f, 1.0f));
}

}  // namespace
}  // namespace Lumaris
