/*
 * Tests background music: music sources, the controller that switches between menu and game music,
 * and the volume tweens and audio cases around them. A music source plays at the music volume
 * times the volume its audio source had before Init, and at most one is the active source. Fades
 * and callbacks run on world time, whereas a clip's play position moves only when the loopback
 * device renders. The fixture therefore sets up both sources first, then calls the controller's
 * Init.
 */
#include <gtest/gtest.h>

#include "presentation/audio/AudioCase.h"
#include "presentation/audio/AudioTweenCases.h"
#include "presentation/audio/CustomMusicController.h"
#include "presentation/audio/MusicSource.h"
#include "tests/presentation/audio/AudioFixture.h"

namespace Lumaris {
namespace {

class MusicTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        AudioController::Init(&clips_, 4);
        controller_ = Engine::GameObject::Create("Music")->AddComponent<CustomMusicController>();
        controller_->menuMusicSource = MakeMusic("Menu", menuClip_);
        controller_->gameMusicSource = MakeMusic("Game", gameClip_);
        // Unlike the sources, which are only assembled in MakeMusic, the controller does the
        // initialising. Clips and volumes must be in place by now.
        controller_->Init();
    }

    MusicSource* MakeMusic(const std::string& name, const std::shared_ptr<Engine::AudioClip>& clip) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(clip);
        // Becomes the source's multiplier: full music volume gives 0.5 here.
        source->SetVolume(0.5f);
        return object->AddComponent<MusicSource>();
    }

    Engine::AudioSource* Menu() const { return controller_->menuMusicSource->AudioSource(); }
    Engine::AudioSource* Game() const { return controller_->gameMusicSource->AudioSource(); }

    std::shared_ptr<Engine::AudioClip> menuClip_ = Tone("menu", 220.0f, 4.0f);
    std::shared_ptr<Engine::AudioClip> gameClip_ = Tone("game", 330.0f, 4.0f);
    CustomMusicController* controller_ = nullptr;
};

TEST_F(MusicTest, InitLoopsTheSourcesAtTheMusicVolumeTimesTheirEditorVolume) {
    EXPECT_TRUE(Menu()->loop());
    EXPECT_FALSE(Menu()->playOnAwake());
    EXPECT_EQ(controller_->menuMusicSource->VolumeMultiplier(), 0.5f);
    EXPECT_EQ(MusicSource::ActiveMusicSource(), nullptr);
}

TEST_F(MusicTest, MenuMusicFadesInAndASecondCallDoesNotRestartIt) {
    CustomMusicController::PlayMenuMusic();
    EXPECT_TRUE(Menu()->isPlaying());
    EXPECT_TRUE(controller_->menuMusicSource->IsActive());
    // Long enough for the fade-in to finish.
    world_.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Menu()->volume(), 0.5f);

    // Moves the clip half a second ahead, so that a restart would show as a smaller time.
    Engine::AudioDevice::RenderLoopback(kRate / 2);
    const float playedFor = Menu()->time();
    ASSERT_GT(playedFor, 0.4f);
    CustomMusicController::PlayMenuMusic();
    world_.Step();
    EXPECT_GE(Menu()->time(), playedFor);
    // A second fade-in would have dropped the volume below 0.5 after one step.
    EXPECT_FLOAT_EQ(Menu()->volume(), 0.5f);
}

TEST_F(MusicTest, GameMusicWithoutAClipPlaysTheGameSourcesOwnClipAndSilencesTheMenu) {
    CustomMusicController::PlayMenuMusic();
    world_.StepSeconds(0.4);
    CustomMusicController::PlayGameMusic(nullptr);
    EXPECT_EQ(Game()->clip(), gameClip_);
    EXPECT_TRUE(Game()->isPlaying());
    // The menu source stops within the call itself; no step is needed for a fade.
    EXPECT_FALSE(Menu()->isPlaying());
    EXPECT_EQ(Menu()->volume(), 0.0f);
    EXPECT_EQ(MusicSource::ActiveMusicSource(), controller_->gameMusicSource.Get());

    const auto worldMusic = Tone("world", 440.0f, 4.0f);
    CustomMusicController::PlayGameMusic(worldMusic);  // the game source already plays: the new clip starts
    EXPECT_EQ(Game()->clip(), worldMusic);
    EXPECT_TRUE(Game()->isPlaying());
}

TEST_F(MusicTest, AMusicVolumeChangeKeepsTheEditorVolume) {
    CustomMusicController::PlayMenuMusic();
    world_.StepSeconds(0.4);
    AudioController::SetVolume(AudioType::Music, 0.5f);
    EXPECT_FLOAT_EQ(Menu()->volume(), 0.25f);
    AudioController::SetVolume(AudioType::Sound, 0.0f);
    EXPECT_FLOAT_EQ(Menu()->volume(), 0.25f);
    controller_->menuMusicSource->SetVolume(0.5f);
    // Three factors apply: the 0.5 passed in, the music volume of 0.5 and the editor volume of
    // 0.5, giving 0.125.
    EXPECT_FLOAT_EQ(Menu()->volume(), 0.125f);
}

TEST_F(MusicTest, WithoutAControllerMusicCallsDoNothing) {
    // The static calls lose their controller here, while the objects live on and can still be read
    // through `controller_`.
    CustomMusicController::UnloadStatic();
    CustomMusicController::PlayMenuMusic();
    CustomMusicController::PlayGameMusic(nullptr);
    EXPECT_FALSE(Menu()->isPlaying());
    EXPECT_FALSE(Game()->isPlaying());
}

TEST_F(MusicTest, TheDefaultSourceIsActivatedOnRequest) {
    MusicSource::ActivateDefault();
    // No default has been set yet, so the request leaves no source active.
    EXPECT_EQ(MusicSource::ActiveMusicSource(), nullptr);
    controller_->gameMusicSource->SetAsDefault();
    MusicSource::ActivateDefault();
    EXPECT_TRUE(controller_->gameMusicSource->IsActive());
}

TEST_F(MusicTest, VolumeTweenEasesFromTheVolumeAtTheCall) {
    Menu()->SetVolume(1.0f);
    AudioTweenCases::DOVolume(Menu(), 0.0f, 1.0f, 0.5f);
    world_.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Menu()->volume(), 1.0f);  // still in the delay
    // The tween runs from 0.5 s to 1.5 s after the call. At 1.0 s it is halfway down from 1, and
    // the next 0.6 s carries it past the end.
    world_.StepSeconds(0.5);
    EXPECT_NEAR(Menu()->volume(), 0.5f, 0.03f);
    world_.StepSeconds(0.6);
    EXPECT_EQ(Menu()->volume(), 0.0f);
    EXPECT_FALSE(AudioTweenCases::DOVolume(nullptr, 1.0f, 1.0f));
}

TEST_F(MusicTest, AudioCaseCallsBackAfterTheClipsLengthAndFadesOutToAStop) {
    const auto clip = Tone("case", 440.0f, 0.5f);
    auto* source = Engine::GameObject::Create("Case")->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    AudioCase audioCase(clip, source, AudioType::Sound);
    EXPECT_EQ(source->clip(), clip);
    audioCase.Play();
    EXPECT_TRUE(source->isPlaying());

    int ended = 0;
    audioCase.OnComplete([&] { ++ended; });
    // The callback follows world time: the clip lasts 0.5 s, so it is silent at 0.4 s and has
    // fired once by 0.6 s. The device never renders here, so the source itself does not reach its
    // end.
    world_.StepSeconds(0.4);
    EXPECT_EQ(ended, 0);
    world_.StepSeconds(0.2);
    EXPECT_EQ(ended, 1);

    audioCase.Play();
    // With the last argument true the source is stopped once the fade reaches its target, not
    // merely left silent.
    audioCase.FadeOut(0.0f, 0.2f, true);
    world_.StepSeconds(0.3);
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying());

    audioCase.Play();
    audioCase.OnComplete([&] { ++ended; });
    audioCase.Stop();
    // Waits past the clip's 0.5 s to show that Stop also cancelled the pending callback; the count
    // stays at 1.
    world_.StepSeconds(0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace Lumaris
