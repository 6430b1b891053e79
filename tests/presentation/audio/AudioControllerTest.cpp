/*
 * Tests the static audio controller: its listener, its pool of sources, the volume per audio type
 * and how these survive a restart. A played sound takes a free pooled source, or a new one if none
 * is free, and its volume is its own level times that of its type. Volumes pass through the save
 * object, so Restart saves, unloads and initialises again to read them back. Game time moves with
 * the world's steps, while sounds progress only when the loopback device renders; tests pick the
 * clock that matters to them.
 */
#include "presentation/audio/AudioController.h"

#include <gtest/gtest.h>

#include "core/save/SaveController.h"
#include "engine/scene/SceneManager.h"
#include "presentation/audio/AudioInitModule.h"
#include "presentation/audio/AudioSave.h"
#include "tests/presentation/audio/AudioFixture.h"

namespace Lumaris {
namespace {

using Engine::AudioSource;

class AudioControllerTest : public AudioFixture {
protected:
    void SetUp() override {
        // The base set-up opens the device, the save controller and the tween engine, so it runs
        // before the controller's Init.
        AudioFixture::SetUp();
        AudioController::Init(&clips_, 4);
    }

    // A music source on its own object whose editor volume is `editorVolume`.
    MusicSource* MakeMusic(const std::string& name, float editorVolume) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* source = object->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(Tone(name, 220.0f, 2.0f));
        source->SetVolume(editorVolume);
        auto* music = object->AddComponent<MusicSource>();
        // The volume is set before Init, which takes it as the level that the music volume is
        // later multiplied by.
        music->Init();
        return music;
    }
};

TEST_F(AudioControllerTest, InitMakesTheListenerAndThePool) {
    ASSERT_NE(AudioController::AudioListener(), nullptr);
    EXPECT_EQ(AudioController::AudioListener()->gameObject()->name(), "[AUDIO LISTENER]");
    ASSERT_EQ(AudioController::AudioSourcesPool().size(), 4u);
    for (const AudioSourceCase& sourceCase : AudioController::AudioSourcesPool()) {
        EXPECT_EQ(sourceCase.GameObject()->name(), "[AUDIO SOURCE OBJECT]");
        EXPECT_FALSE(sourceCase.AudioSource()->playOnAwake());
        // The distance and spread are the defaults that the fixture sets before Init.
        EXPECT_EQ(sourceCase.AudioSource()->maxDistance(), 30.0f);
        EXPECT_EQ(sourceCase.AudioSource()->spread(), 180.0f);
        EXPECT_EQ(sourceCase.AudioSource()->rolloffMode(), Engine::AudioRolloffMode::Custom);
    }
}

TEST_F(AudioControllerTest, ARestartLeavesOneListenerAndOnePool) {
    Restart();
    Restart();
    world_.Step();  // destroyed objects go at the end of the frame
    // Three Inits of four sources each have run by now, so anything above 4 means an earlier pool
    // was left behind. Counting by object name leaves out sources that are not pooled.
    int sources = 0;
    for (const AudioSource* source : Engine::SceneManager::FindObjectsOfType<AudioSource>(true)) {
        sources += source->gameObject()->name() == AudioSourceCase::OBJECT_NAME ? 1 : 0;
    }
    EXPECT_EQ(Engine::SceneManager::FindObjectsOfType<Engine::AudioListener>(true).size(), 1u);
    EXPECT_EQ(sources, 4);
}

TEST_F(AudioControllerTest, InitWithoutClipsLogsAndStaysUninitialised) {
    // The fixture has already initialised the controller, so it must be unloaded before Init can
    // be tried without clips.
    AudioController::UnloadStatic();
    AudioController::Init(nullptr, 4);
    EXPECT_TRUE(
        world_.Log().Contains("[AudioController]: Audio Clips is NULL! Please assign audio clips "
                              "scriptable on Audio Controller script."));
    EXPECT_TRUE(AudioController::AudioSourcesPool().empty());
    EXPECT_EQ(AudioController::AudioListener(), nullptr);
}

TEST_F(AudioControllerTest, WithoutASavedEntryBothTypesAreFullAndTheFlushWritesBoth) {
    for (AudioType type : ALL_AUDIO_TYPES) {
        EXPECT_EQ(AudioController::GetVolume(type), 1.0f);
        EXPECT_TRUE(AudioController::IsAudioTypeActive(type));
    }
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Sound));
    AudioController::SetVolume(AudioType::Music, 0.5f);
    EXPECT_FALSE(AudioController::IsAudioTypeActive(AudioType::Music));  // only exactly 1 counts
    AudioController::SetVolume(AudioType::Music, 1.0f);

    auto save = SaveController::GetSaveObject<AudioSave>("audio");
    // Flush writes the current volumes into the save object's list, one entry per type with music
    // first.
    save->Flush();
    ASSERT_EQ(save->VolumeDatas.size(), 2u);
    EXPECT_EQ(save->VolumeDatas[0].audioType, AudioType::Music);
    EXPECT_EQ(save->VolumeDatas[0].volume, 1.0f);
    EXPECT_EQ(save->VolumeDatas[1].audioType, AudioType::Sound);
    EXPECT_EQ(save->VolumeDatas[1].volume, 0.0f);
    // Saved files depend on these key names and on the numeric values of the types, so a change to
    // either would break reading them.
    EXPECT_EQ(Engine::ToJson(*save),
              R"({"VolumeDatas":[{"AudioType":0,"Volume":1},{"AudioType":1,"Volume":0}]})");

    // The muted sound volume has to come back from the file, not fall back to the default of 1.
    Restart();
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 0.0f);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 1.0f);
}

TEST_F(AudioControllerTest, SettingAVolumeChangesPlayingSoundsOfThatTypeOnly) {
    MusicSource* music = MakeMusic("Music", 0.8f);
    music->Activate();
    world_.StepSeconds(0.5);  // the fade-in is over
    ASSERT_FLOAT_EQ(music->AudioSource()->volume(), 0.8f);

    AudioController::PlaySound(Tone("shot"), 0.5f);
    const AudioSourceCase& shot = AudioController::AudioSourcesPool().front();
    ASSERT_TRUE(shot.IsPlaying());
    EXPECT_FLOAT_EQ(shot.AudioSource()->volume(), 0.5f);

    int raised = 0;
    // The handler expects exactly the one change to 0. It is cleared before the next SetVolume,
    // which would fail its checks, and before `raised` goes out of scope.
    AudioController::VolumeChanged.Add([&](AudioType type, float volume) {
        ++raised;
        EXPECT_EQ(type, AudioType::Sound);
        EXPECT_EQ(volume, 0.0f);
    });
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(shot.AudioSource()->volume(), 0.0f);
    EXPECT_FLOAT_EQ(music->AudioSource()->volume(), 0.8f);

    AudioController::VolumeChanged.Clear();
    AudioController::SetVolume(AudioType::Sound, 0.5f);
    // The sound's own level of 0.5 survives the change to 0, so half the type volume gives 0.5 *
    // 0.5 = 0.25.
    EXPECT_FLOAT_EQ(shot.AudioSource()->volume(), 0.25f);
}

TEST_F(AudioControllerTest, ThePoolGrowsForOverlappingSoundsAndNeverShrinks) {
    const auto clip = Tone("short", 440.0f, 0.05f);
    // Five sounds overlap in a pool of four, so the fifth makes the pool grow by one.
    for (int i = 0; i < 5; ++i) {
        AudioController::PlaySound(clip);
    }
    EXPECT_EQ(AudioController::AudioSourcesPool().size(), 5u);
    EXPECT_EQ(PlayingSources(), 5);

    // A fifth of a second is rendered, well past the 0.05 s clip. Stepping the world instead would
    // not end the sounds.
    Engine::AudioDevice::RenderLoopback(kRate / 5);  // every sound has ended
    EXPECT_EQ(PlayingSources(), 0);
    for (int i = 0; i < 5; ++i) {
        AudioController::PlaySound(clip);
    }
    EXPECT_EQ(AudioController::AudioSourcesPool().size(), 5u);
    // Releasing stops the sounds but keeps the sources for later use.
    AudioController::ReleaseSources();
    EXPECT_EQ(PlayingSources(), 0);
    EXPECT_EQ(AudioController::AudioSourcesPool().size(), 5u);
}

TEST_F(AudioControllerTest, AMissingClipIsLoggedAndTakesNoSource) {
    for (int i = 0; i < 5; ++i) {
        AudioController::PlaySound(nullptr);
        AudioController::PlaySound(nullptr, Engine::Vector3{1.0f, 0.0f, 0.0f});
    }
    // Five rounds with both the flat and the positional call give ten messages.
    EXPECT_EQ(world_.Log().CountContaining("[AudioController]: Audio clip is null"), 10);
    EXPECT_EQ(AudioController::AudioSourcesPool().size(), 4u);
    EXPECT_EQ(PlayingSources(), 0);
}

TEST_F(AudioControllerTest, APlayedSoundIsHeardAtItsPitchAndSilentAtVolumeZero) {
    AudioController::PlaySound(Tone("tone"), 1.0f, 1.5f);
    const std::vector<float> heard = Listen();
    EXPECT_GT(AudioSignal::Level(heard), 0.05);
    // A 440 Hz tone at pitch 1.5 is heard at 660 Hz; one percent allows 6.6 Hz either way.
    EXPECT_NEAR(AudioSignal::Frequency(heard, kRate), 660.0, 660.0 * 0.01);

    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_LT(AudioSignal::Level(Listen()), 1e-4);

    AudioController::ReleaseSources();
    // The first half muted a sound that was already playing; this one checks that a new sound
    // takes the type's volume from its start.
    AudioController::PlaySound(Tone("tone"));  // starts silent
    EXPECT_LT(AudioSignal::Level(Listen()), 1e-4);
}

TEST_F(AudioControllerTest, PositionalSoundsFadeWithTheRolloffCurveOverMaxDistance) {
    struct Case {
        float distance;
        float gain;
    };
    // The fixture's curve falls in a straight line from 1 to 0 over the maximum distance of 30, so
    // at 15 the gain is 0.5.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{15.0f, 0.5f}, Case{30.0f, 0.0f}}) {
        AudioController::PlaySound(Tone("far"), Engine::Vector3{0.0f, 0.0f, c.distance});
        const AudioSource* source = AudioController::AudioSourcesPool().front().AudioSource();
        ASSERT_TRUE(source->isPlaying());
        EXPECT_EQ(source->spatialBlend(), 1.0f);
        EXPECT_NEAR(source->currentGain(), c.gain, 1e-5f) << c.distance;
        // Freeing the source lets the next round use the front one again, which is the one
        // inspected.
        AudioController::ReleaseSources();
    }
    AudioController::PlaySound(Tone("flat"));
    // This source last played a positional sound, so the flat call has to set the blend back to 0.
    EXPECT_EQ(AudioController::AudioSourcesPool().front().AudioSource()->spatialBlend(), 0.0f);
}

TEST_F(AudioControllerTest, TheListenerFollowsAParentAndComesBackToTheRoot) {
    Engine::GameObject* character = Engine::GameObject::Create("Character");
    character->transform()->SetPosition({3.0f, 0.0f, 4.0f});
    Engine::Transform* listener = AudioController::AttachAudioListener(character->transform());
    EXPECT_EQ(listener->parent(), character->transform());
    // Attaching moves the listener onto its new parent, not just under it.
    EXPECT_EQ(listener->position(), (Engine::Vector3{3.0f, 0.0f, 4.0f}));

    AudioController::ResetAudioLisenerParent();
    EXPECT_EQ(listener->parent(), nullptr);
}

TEST_F(AudioControllerTest, TheInitModuleAppliesIts3DSettingsBeforeTheClips) {
    AudioController::UnloadStatic();
    AudioInitModule module;
    module.audioSourcesPoolSize = 2;
    module.maxDistance = 12.0f;
    module.spread = 90.0f;
    module.CreateComponent();  // no clip record: logged, nothing made
    EXPECT_EQ(world_.Log().CountContaining("Audio Clips is NULL"), 1);
    // The 3D settings are stored even though the missing clips stop the rest. The later Init then
    // gives them to the sources it makes.
    EXPECT_EQ(AudioController::MaxDistance(), 12.0f);

    AudioController::Init(&clips_, module.audioSourcesPoolSize);
    ASSERT_EQ(AudioController::AudioSourcesPool().size(), 2u);
    EXPECT_EQ(AudioController::AudioSourcesPool()[0].AudioSource()->maxDistance(), 12.0f);
    EXPECT_EQ(AudioController::AudioSourcesPool()[0].AudioSource()->spread(), 90.0f);
    EXPECT_EQ(module.ModuleName(), "Audio Controller");
}

}  // namespace
}  // namespace Lumaris
