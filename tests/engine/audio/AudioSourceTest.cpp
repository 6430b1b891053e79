/*
 * Plays generated tones through AudioSource and measures what comes out, using a loopback device
 * that renders into memory on request. Sound advances only when a test calls RenderLoopback, so
 * pitch, level, panning and timing can be checked without real hardware or waiting. The fixture
 * opens the device before each test and closes it afterwards, as it is shared by the whole
 * program. The distance tests mostly read currentGain instead, which needs no rendering. The last
 * test leaves the fixture out to see how sources behave when no device can be opened.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "support/AudioSignal.h"

namespace Engine {
namespace {

// The device and most of the tones use the same rate, so a number of frames divided by kRate gives
// seconds for both.
constexpr int kRate = 44100;

class AudioSourceTest : public ::testing::Test {
protected:
    // If the device can't be opened, this fatal check makes gtest skip the test body.
    void SetUp() override { ASSERT_TRUE(AudioDevice::OpenLoopback(kRate)); }
    void TearDown() override { AudioDevice::Close(); }

    AudioSource* MakeSource(const std::string& name, float toneHz = 440.0f, float seconds = 1.0f) {
        auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(AudioClip::FromPcm(name, AudioSignal::Tone(toneHz, seconds, kRate)));
        return source;
    }

    // Skips the start of the sound, where the mixer fades it in, then renders a window to measure.
    static std::vector<float> Listen(float seconds = 0.1f) {
        // 1024 frames are about 23 milliseconds. They are rendered and dropped, so they also move
        // the sound's play time forward.
        AudioDevice::RenderLoopback(1024);
        // The default of 0.1 seconds is about 4410 frames.
        return AudioDevice::RenderLoopback(static_cast<int>(seconds * kRate));
    }

    TestWorld world;
};

TEST_F(AudioSourceTest, PlayedToneIsHeardAtThePitchAskedFor) {
    struct Case {
        float pitch;
        double heardHz;
    };
    for (const Case& c : {Case{1.0f, 440.0}, Case{1.5f, 660.0}, Case{0.5f, 220.0}}) {
        AudioSource* source = MakeSource("tone");
        source->SetPitch(c.pitch);
        source->Play();
        // Pitch scales the frequency, so 440 Hz at 1.5 is heard as 660. The tolerance is 1
        // percent, or 6.6 Hz in that case.
        EXPECT_NEAR(AudioSignal::Frequency(Listen(), kRate), c.heardHz, c.heardHz * 0.01) << c.pitch;
        // Each round makes a new source, so the old one has to be silent or both tones would mix
        // in the next measurement.
        source->Stop();
    }
}

TEST_F(AudioSourceTest, GainFollowsVolumeAndZeroIsSilent) {
    AudioSource* source = MakeSource("tone");
    source->Play();
    const double full = AudioSignal::Level(Listen());
    // Makes sure there is a real signal before it is used as the divisor below.
    ASSERT_GT(full, 0.05);

    source->SetVolume(0.5f);
    // Measured against the full level, so the result doesn't depend on how loud the tone or the
    // mixer is.
    EXPECT_NEAR(AudioSignal::Level(Listen()) / full, 0.5, 0.02);

    source->SetVolume(0.0f);
    EXPECT_LT(AudioSignal::Level(Listen()), 1e-4);
}

TEST_F(AudioSourceTest, StopsByItselfAtTheEndOfTheClipUnlessLooping) {
    AudioSource* once = MakeSource("once", 440.0f, 0.05f);
    AudioSource* looping = MakeSource("loop", 440.0f, 0.05f);
    looping->SetLoop(true);
    once->Play();
    looping->Play();
    EXPECT_TRUE(once->isPlaying());

    // A fifth of a second is four times the length of the 0.05 second clips, so the first has
    // surely ended and the other has started over.
    AudioDevice::RenderLoopback(kRate / 5);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_GT(AudioSignal::Level(Listen()), 0.05);
}

TEST_F(AudioSourceTest, TimeTellsHowFarTheSoundHasPlayed) {
    AudioSource* source = MakeSource("tone");
    EXPECT_EQ(source->time(), 0.0f);
    source->Play();
    AudioDevice::RenderLoopback(kRate / 4);
    // A quarter of the rate is 11025 frames, or 0.25 seconds. Stop then sets the time back to 0
    // instead of holding it.
    EXPECT_NEAR(source->time(), 0.25f, 0.01f);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ThreeDimensionalSoundIsPannedFromTheListenersView) {
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<AudioListener>();
    AudioSource* source = MakeSource("right");
    source->SetSpatialBlend(1.0f);
    source->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    source->Play();
    std::vector<float> heard = Listen();
    // Channel 0 is left and channel 1 is right. The source sits on +X, which is to the right of an
    // unturned listener.
    EXPECT_GT(AudioSignal::Rms(heard, 1), 4.0 * AudioSignal::Rms(heard, 0));

    // Turned round, the same source is on the left; the listener's parent turns it.
    GameObject* body = GameObject::Create("Body");
    ears->transform()->SetParent(body->transform(), false);
    // Turning the parent and not the listener itself shows that the listener's world pose is used.
    body->transform()->SetRotation(glm::angleAxis(glm::radians(180.0f), Vector3{0.0f, 1.0f, 0.0f}));
    // Runs a frame so that the turned pose can reach the audio side before the next render.
    world.Step();
    heard = Listen();
    EXPECT_GT(AudioSignal::Rms(heard, 0), 4.0 * AudioSignal::Rms(heard, 1));
}

TEST_F(AudioSourceTest, FullSpreadSurroundsTheListener) {
    AudioSource* source = MakeSource("wide");
    source->SetSpatialBlend(1.0f);
    source->SetSpread(360.0f);
    source->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    source->Play();
    const std::vector<float> heard = Listen();
    // At this position the sound would normally lean to the right, as in the panning test. With
    // full spread both channels must match within 5 percent.
    EXPECT_NEAR(AudioSignal::Rms(heard, 0) / AudioSignal::Rms(heard, 1), 1.0, 0.05);
}

TEST_F(AudioSourceTest, CustomRolloffFadesByDistanceOverMaxDistance) {
    AudioSource* source = MakeSource("far");
    source->SetSpatialBlend(1.0f);
    source->SetRolloffMode(AudioRolloffMode::Custom);
    source->SetMaxDistance(30.0f);
    // The curve is read at distance / maxDistance: 15 / 30 gives 0.5 and so a gain of 0.5. At 45
    // the position is 1.5, past the last key, and the gain stays at 0.
    source->SetCustomRolloffCurve(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    struct Case {
        float distance;
        float gain;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{15.0f, 0.5f}, Case{30.0f, 0.0f}, Case{45.0f, 0.0f}}) {
        source->transform()->SetPosition({0.0f, 0.0f, c.distance});
        EXPECT_NEAR(source->currentGain(), c.gain, 1e-5f) << c.distance;
    }
    // The loop checked only the computed gain; this also renders the sound beyond the maximum
    // distance to show that it is really silent.
    source->transform()->SetPosition({0.0f, 0.0f, 40.0f});
    source->Play();
    EXPECT_LT(AudioSignal::Level(Listen()), 1e-4);
}

TEST_F(AudioSourceTest, RolloffModesAndBlend) {
    AudioSource* source = MakeSource("modes");
    source->SetMinDistance(2.0f);
    source->SetMaxDistance(10.0f);
    source->transform()->SetPosition({0.0f, 0.0f, 6.0f});
    EXPECT_FLOAT_EQ(source->currentGain(), 1.0f);  // 2D ignores distance

    source->SetSpatialBlend(1.0f);
    // The default mode falls off as minDistance / distance, here 2 / 6. At 50 the distance is held
    // at the maximum of 10, which leaves 2 / 10 and not silence.
    EXPECT_FLOAT_EQ(source->currentGain(), 2.0f / 6.0f);
    source->transform()->SetPosition({0.0f, 0.0f, 50.0f});
    EXPECT_FLOAT_EQ(source->currentGain(), 2.0f / 10.0f);  // held beyond the maximum distance

    source->SetRolloffMode(AudioRolloffMode::Linear);
    source->transform()->SetPosition({0.0f, 0.0f, 6.0f});
    // Linear mode runs from 1 at the minimum distance to 0 at the maximum: (10 - 6) / (10 - 2) =
    // 0.5.
    EXPECT_FLOAT_EQ(source->currentGain(), 0.5f);
    source->SetSpatialBlend(0.5f);
    // The blend mixes the flat 2D gain of 1 with the 3D gain of 0.5 in equal parts: 0.5 * 1 + 0.5
    // * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(source->currentGain(), 0.75f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheSound) {
    AudioSource* source = MakeSource("first");
    source->Play();
    source->SetClip(AudioClip::FromPcm("second", AudioSignal::Tone(880.0f, 1.0f, kRate)));
    // A new clip doesn't take over the running playback; Play has to be called again.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_NEAR(AudioSignal::Frequency(Listen(), kRate), 880.0, 9.0);
}

TEST_F(AudioSourceTest, DisabledSourceRefusesToPlayAndDisablingStops) {
    AudioSource* source = MakeSource("tone");
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Playing while disabled is refused with a log message, and the source isn't started later on
    // its own.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(world.Log().Contains("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabled) {
    GameObject* object = GameObject::Create("Music");
    // The object is inactive while it is set up, so the source is first enabled when its clip is
    // already there. Nothing switches play on awake on, so this relies on it being the default.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::FromPcm("tone", AudioSignal::Tone(440.0f, 1.0f, kRate)));
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceKeepsItsClipUsable) {
    AudioSource* first = MakeSource("shared");
    // Holds a share of the clip beyond the life of the first source, so the second can play the
    // same data.
    std::shared_ptr<AudioClip> clip = first->clip();
    first->Play();
    Destroy(first->gameObject());
    // Lets the destruction take effect while the sound is still playing, before the clip is used
    // again.
    world.Step();
    auto* second = GameObject::Create("Other")->AddComponent<AudioSource>();
    second->SetClip(clip);
    second->Play();
    EXPECT_GT(AudioSignal::Level(Listen()), 0.05);
}

// Without any output device the game goes on silently: sources keep time as if they played.
TEST(AudioWithoutDevice, RunsSilentWithOneWarning) {
    // A plain test without the fixture, because an open loopback device would hide the case being
    // tested.
    TestWorld world;
    EXPECT_FALSE(AudioDevice::Open("No Such Audio Device"));
    EXPECT_EQ(world.Log().Count(LogType::Warning), 1);
    // After the failed Open this must answer false without another warning; the count at the end
    // of the test is still 1.
    EXPECT_FALSE(AudioDevice::EnsureOpen());

    auto* source = GameObject::Create("Silent")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::FromPcm("tone", AudioSignal::Tone(440.0f, 0.5f)));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // With no device nothing is rendered, so the source has to follow game time: after 0.6 seconds
    // the 0.5 second clip is over.
    world.StepSeconds(0.6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(world.Log().Count(LogType::Warning), 1);
    AudioDevice::Close();
}

}  // namespace
}  // namespace Engine
