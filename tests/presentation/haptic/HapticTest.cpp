/*
 * Checks the haptic service from three sides: the conversion of intensities and events into
 * platform steps, the calls it passes to its wrapper, and the rumble that reaches a virtual
 * gamepad. HapticTest prepares saving and input in a temporary folder. Tests that call Record()
 * replace the wrapper with one that notes the calls, while others use the gamepad wrapper. Because
 * the wrapper, the on/off switch and the save data are static, the fixture's destructor resets
 * them between tests.
 */
#include "presentation/haptic/Haptic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/platform/PersistentData.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "presentation/haptic/GamepadHapticPattern.h"
#include "presentation/haptic/GamepadHapticWrapper.h"
#include "presentation/haptic/HapticHandler.h"
#include "presentation/haptic/HapticInitModule.h"

namespace Lumaris {
namespace {

using Engine::VirtualGamepad;

TEST(GamepadHapticPattern, ConvertsIntensitiesAndSecondsInSinglePrecision) {
    struct AmplitudeCase {
        float intensity;
        std::int32_t amplitude;
    };
    // Amplitudes run from 1 to 255: 0.4 * 255 = 102, 0.5 * 255 = 127.5 becomes 128, 1.5 is capped
    // at 255, and 0 or a negative value ends at 1. Zero itself is kept for silent gaps.
    for (const AmplitudeCase& c :
         {AmplitudeCase{0.0f, 1}, AmplitudeCase{0.4f, 102}, AmplitudeCase{0.5f, 128},
          AmplitudeCase{1.0f, 255}, AmplitudeCase{1.5f, 255}, AmplitudeCase{-1.0f, 1}}) {
        EXPECT_EQ(GamepadHapticPattern::Amplitude(c.intensity), c.amplitude) << c.intensity;
    }
    struct TimeCase {
        float seconds;
        std::int64_t milliseconds;
    };
    // Fractions of a millisecond are dropped, not rounded: 0.0015 s is 1.5 ms and becomes 1.
    for (const TimeCase& c : {TimeCase{0.1f, 100}, TimeCase{0.05f, 50}, TimeCase{0.3f, 300},
                              TimeCase{0.0015f, 1}, TimeCase{0.0f, 0}}) {
        EXPECT_EQ(GamepadHapticPattern::Milliseconds(c.seconds), c.milliseconds) << c.seconds;
    }
}

TEST(GamepadHapticPattern, GapsBecomeSilentStepsAndOverlapsAddNone) {
    struct Case {
        std::vector<HapticEvent> events;
        std::vector<std::int64_t> times;
        std::vector<std::int32_t> amplitudes;
    };
    // An event lists intensity first, then start time and duration in its last two values. In the
    // first case the first event ends at 0.1 s and the next starts at 0.3 s, so a silent step of
    // 200 ms goes between them. In the third case the second event starts while the first still
    // runs, so it is appended without a gap, and its intensity 0 becomes 1. A late first event, as
    // in the fourth case, gets a leading silence of 250 ms.
    const Case cases[] = {
        {{{0.5f, 0.0f, 0.0f, 0.1f}, {1.0f, 0.0f, 0.3f, 0.2f}}, {100, 200, 200}, {128, 0, 255}},
        {{{1.0f, 0.0f, 0.0f, 0.3f}}, {300}, {255}},
        {{{1.0f, 0.0f, 0.0f, 0.3f}, {0.0f, 0.0f, 0.1f, 0.1f}}, {300, 100}, {255, 1}},
        {{{1.0f, 0.0f, 0.25f, 0.1f}}, {250, 100}, {0, 255}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        const GamepadHapticPattern converted = GamepadHapticPattern::Convert(HapticPattern("p", c.events));
        EXPECT_EQ(converted.Pattern, c.times);
        EXPECT_EQ(converted.Amplitudes, c.amplitudes);
    }
}

// Records what the service hands to the platform.
class RecordingWrapper : public BaseHapticWrapper {
public:
    struct Shot {
        float duration;
        float intensity;
    };
    void Init() override { ++inits; }
    void Play(float duration, float intensity) override { shots.push_back({duration, intensity}); }
    void Play(const std::string& patternID) override { patterns.push_back(patternID); }
    void RegisterPattern(const HapticPattern& pattern) override { registered.push_back(pattern.ID); }
    // Lets a test call the inherited Try directly, without needing a device that fails.
    static void Guard(const std::function<void()>& action, const std::string& message) {
        Try(action, message);
    }

    int inits = 0;
    std::vector<Shot> shots;
    std::vector<std::string> patterns;
    std::vector<std::string> registered;
};

class HapticTest : public testing::Test {
protected:
    HapticTest() {
        // The save path must point to the temporary folder before SaveController starts, or the
        // tests would work on another save location.
        Engine::PersistentData::SetPath(folder_.Path().string());
        Serializer::Init();
        SaveController::Init(0.0f, false, 0.0f);
        Engine::Input::Init();
    }
    ~HapticTest() override {
        Haptic::UnloadStatic();
        // Puts the gamepad wrapper back, because a recording or null wrapper set by a test would
        // otherwise stay in place for the next one.
        Haptic::SetWrapper(std::make_unique<GamepadHapticWrapper>());
        SaveController::UnloadStatic();
        Engine::Input::Shutdown();
    }

    RecordingWrapper& Record() {
        auto wrapper = std::make_unique<RecordingWrapper>();
        // The reference stays valid after the move, since moving a unique_ptr does not move the
        // object it owns. It ends when the service replaces or drops the wrapper.
        RecordingWrapper& recording = *wrapper;
        Haptic::SetWrapper(std::move(wrapper));
        return recording;
    }

    // Imitates closing and reopening the game: the state is saved, both services are dropped, and
    // the save is loaded again before Haptic reads its switch from it.
    static void Restart() {
        SaveController::Save(true, false);
        Haptic::UnloadStatic();
        SaveController::UnloadStatic();
        SaveController::Init(0.0f, false, 0.0f);
        Haptic::Init();
    }

    // Input learns about a virtual gamepad when a new frame begins, so tests call this after
    // creating the pad and before playing.
    static void NextFrame() {
        VirtualGamepad::Update();
        Engine::Input::BeginFrame();
    }

    Engine::TempFolder folder_;
    Engine::TestWorld world_;
};

TEST_F(HapticTest, BeforeInitNothingVibrates) {
    RecordingWrapper& wrapper = Record();
    Haptic::Play(0.3f);
    EXPECT_FALSE(Haptic::IsActive());
    EXPECT_TRUE(wrapper.shots.empty());
}

TEST_F(HapticTest, InitStartsTheWrapperAndRegistersTheLightPattern) {
    RecordingWrapper& wrapper = Record();
    HapticInitModule module;
    module.CreateComponent();
    EXPECT_EQ(module.ModuleName(), "Haptic");
    EXPECT_TRUE(Haptic::IsInitialized());
    EXPECT_TRUE(Haptic::IsActive());  // a new save
    EXPECT_FALSE(Haptic::VerboseLogging());
    EXPECT_EQ(wrapper.inits, 1);
    EXPECT_EQ(wrapper.registered, std::vector<std::string>{"light"});
}

TEST_F(HapticTest, WithoutAWrapperThePlatformIsUnsupported) {
    Haptic::SetWrapper(nullptr);
    Haptic::Init();
    EXPECT_TRUE(world_.Log().Contains("[Haptic]: Unsupported platform"));
    EXPECT_FALSE(Haptic::IsInitialized());
    // These two calls have no checks of their own; they must simply return although there is no
    // wrapper to forward to.
    Haptic::Play(0.3f);
    Haptic::RegisterPattern(Haptic::PATTERN_LIGHT);
}

// Four plays are sent while the switch is on, but the durations 0 and -1 are dropped, leaving one
// shot and one pattern. After switching off, both counts must stay the same.
TEST_F(HapticTest, PlaysGoToTheWrapperOnlyWhileSwitchedOnAndForAPositiveDuration) {
    RecordingWrapper& wrapper = Record();
    Haptic::Init();
    Haptic::Play(Haptic::HAPTIC_MEDIUM);
    Haptic::Play(0.0f, 1.0f);
    Haptic::Play(-1.0f, 1.0f);
    Haptic::Play(Haptic::PATTERN_LIGHT);
    ASSERT_EQ(wrapper.shots.size(), 1u);
    EXPECT_EQ(wrapper.shots[0].duration, 0.08f);
    EXPECT_EQ(wrapper.shots[0].intensity, 0.4f);
    EXPECT_EQ(wrapper.patterns, std::vector<std::string>{"light"});

    Haptic::SetIsActive(false);
    Haptic::Play(Haptic::HAPTIC_HARD);
    Haptic::Play("light");
    EXPECT_EQ(wrapper.shots.size(), 1u);
    EXPECT_EQ(wrapper.patterns.size(), 1u);
    Haptic::RegisterPattern(HapticPattern("other", {}));  // registration ignores the switch
    EXPECT_EQ(wrapper.registered.back(), "other");
}

// The switch is restored in both directions: off survives the first restart and on the second.
// Testing off alone would not show that a later change overwrites the stored value.
TEST_F(HapticTest, TheSwitchIsSavedAnnouncedAndKeptAcrossRestarts) {
    Haptic::EnableVerboseLogging();
    Haptic::Init();
    std::vector<bool> announced;
    Haptic::StateChanged.Add([&](bool active) { announced.push_back(active); });
    Haptic::SetIsActive(false);
    EXPECT_EQ(announced, std::vector<bool>{false});
    EXPECT_TRUE(world_.Log().Contains("[Haptic]: Haptic state changed: Disabled"));
    EXPECT_EQ(Engine::ToJson(*SaveController::GetSaveObject<HapticSave>("haptic")), R"({"IsActive":false})");

    Restart();
    EXPECT_FALSE(Haptic::IsActive());
    Haptic::SetIsActive(true);
    Restart();
    EXPECT_TRUE(Haptic::IsActive());
}

// The exception must not leave Guard; if it did, the test would fail before reaching the log
// check.
TEST_F(HapticTest, TheWrapperGuardLogsAThrowAndGoesOn) {
    RecordingWrapper::Guard([] { throw std::runtime_error("device gone"); }, "Failed to play haptic!");
    EXPECT_TRUE(world_.Log().Contains("[Haptic]: Failed to play haptic!"));
}

TEST_F(HapticTest, OneShotsRumbleTheControllerInUse) {
    VirtualGamepad pad;
    NextFrame();
    Haptic::Init();
    Haptic::Play(0.2f, 1.0f);
    // The 0 to 255 amplitude is spread over the motor's 16-bit range, a factor of 257: 255 gives
    // 65535 and 102 gives 26214. A new shot replaces the running one even when it is weaker.
    EXPECT_EQ(pad.lowFrequencyRumble(), 65535);
    EXPECT_EQ(pad.highFrequencyRumble(), 65535);
    Haptic::Play(0.2f, 0.4f);  // amplitude 102 of 255
    EXPECT_EQ(pad.lowFrequencyRumble(), 26214);

    Haptic::SetIsActive(false);
    Haptic::Play(0.2f, 1.0f);
    // The refused play leaves the motor value untouched. Had it gone through, the value would have
    // risen to 65535.
    EXPECT_EQ(pad.lowFrequencyRumble(), 26214);
}

TEST_F(HapticTest, APatternRumblesStepByStepWithSilentGaps) {
    VirtualGamepad pad;
    NextFrame();
    Haptic::Init();
    Haptic::RegisterPattern(HapticPattern("double", {{0.5f, 0.0f, 0.0f, 0.1f}, {1.0f, 0.0f, 0.3f, 0.2f}}));
    Haptic::Play("double");
    // The pattern runs 100 ms at half strength, 200 ms silent and 200 ms at full strength. The
    // samples fall just after the start, a little past 0.15 s and a little past 0.35 s, so one
    // lands in each step.
    world_.Step();
    EXPECT_EQ(pad.lowFrequencyRumble(), 32896);  // 128 of 255
    world_.StepSeconds(0.15);
    EXPECT_EQ(pad.lowFrequencyRumble(), 0);
    world_.StepSeconds(0.2);
    EXPECT_EQ(pad.lowFrequencyRumble(), 65535);

    // An unknown ID is ignored and does not interrupt the pattern that is playing.
    Haptic::Play("never registered");
    EXPECT_EQ(pad.lowFrequencyRumble(), 65535);
}

TEST_F(HapticTest, WithoutAControllerPlaysDoNothing) {
    Haptic::Init();
    Haptic::Play(0.3f, 1.0f);
    Haptic::Play("light");
    world_.StepSeconds(0.5);
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 0);
}

TEST_F(HapticTest, RegisteringAnIdAgainKeepsTheFirstPattern) {
    GamepadHapticWrapper wrapper;
    wrapper.Init();
    wrapper.RegisterPattern(HapticPattern("p", {{1.0f, 0.0f, 0.0f, 0.3f}}));
    wrapper.RegisterPattern(HapticPattern("p", {{0.0f, 0.0f, 0.0f, 0.1f}}));
    ASSERT_NE(wrapper.FindPattern("p"), nullptr);
    // The kept 300 ms step comes from the first registration; the second would have given 100.
    EXPECT_EQ(wrapper.FindPattern("p")->Pattern, std::vector<std::int64_t>{300});
    EXPECT_EQ(wrapper.FindPattern("q"), nullptr);
}

TEST_F(HapticTest, VerboseLoggingUsesThePlatformTexts) {
    Haptic::EnableVerboseLogging();
    Haptic::Init();
    Haptic::Play(0.3f, 1.0f);
    Haptic::Play("light");
    EXPECT_TRUE(world_.Log().Contains("[Haptic]: Module is Initialized!"));
    EXPECT_TRUE(world_.Log().Contains("[Haptic]: Pattern with ID: light is registered!"));
    EXPECT_TRUE(world_.Log().Contains("[Haptic]: Play method invoked (Duration: 0.3; Intensity: 1)!"));
    EXPECT_TRUE(world_.Log().Contains("[Haptic]: Play method invoked (PatternID: light)!"));
}

// The first play uses intensity 0.2. The one 0.1 s later is within minDelay and is dropped, the
// one at 0.5 s rises to 0.28, and after a pause of 1.5 s the intensity starts over at 0.2. That
// leaves three shots from four calls.
TEST_F(HapticTest, AHandlerWithDynamicIntensityRisesAndRestarts) {
    RecordingWrapper& wrapper = Record();
    Haptic::Init();
    HapticHandler handler;
    handler.advancedSettings = true;
    handler.dynamicIntensity = true;
    handler.minDelay = 0.2f;
    world_.Step();
    handler.Play();
    world_.StepSeconds(0.1);
    handler.Play();  // within the minimum delay
    world_.StepSeconds(0.4);
    handler.Play();
    world_.StepSeconds(1.5);
    handler.Play();
    ASSERT_EQ(wrapper.shots.size(), 3u);
    EXPECT_NEAR(wrapper.shots[0].intensity, 0.2f, 1e-6f);
    EXPECT_NEAR(wrapper.shots[1].intensity, 0.28f, 1e-6f);
    EXPECT_NEAR(wrapper.shots[2].intensity, 0.2f, 1e-6f);
    EXPECT_EQ(wrapper.shots[0].duration, 0.1f);
}

}  // namespace
}  // namespace Lumaris
