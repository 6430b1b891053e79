/*
 * Exercises the start of the ads, from the consent step through the start of the providers to the
 * first loads and their retries. Each test scripts the simulated consent service or ad network and
 * the settings before Start, because starting is what sets the requests going. With consent
 * enabled, GameLoading::SimpleLoad has to follow, since the consent step runs as a loading task.
 * Settle then lets service threads and frames take turns, and the outcome is read from the
 * manager's state, the tasks and the log.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace Lumaris {
namespace {

// The consent step before the networks start: how the service answers, how the task ends, and whether the
// providers were started.
struct ConsentCase {
    const char* name;
    bool enabled;
    bool allowedBefore;
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
    // Left empty in the rows that never get as far as an answer from the form.
    std::optional<bool> allowedAfterForm;
    // Compared only when consent is enabled, since otherwise there is no task to ask.
    CompleteStatus status;
    bool providersStarted;
    // Null means that no particular message is looked for.
    const char* logged;
};

// An update error is fatal only without an earlier permission: the second and third rows differ
// just in allowedBefore, and the same "offline" error ends in Completed with providers in one and
// in Failed without them in the other.
const ConsentCase kConsentCases[] = {
    {"consent disabled", false, false, {}, {}, {}, CompleteStatus::Skipped, true, nullptr},
    {"already allowed, the late update fails",
     true,
     true,
     "offline",
     {},
     {},
     CompleteStatus::Completed,
     true,
     "[AdsManager]: Failed to gather consent: offline"},
    {"update error",
     true,
     false,
     "offline",
     {},
     {},
     CompleteStatus::Failed,
     false,
     "[AdsManager]: Failed to gather consent: offline"},
    {"form error",
     true,
     false,
     {},
     "no form",
     {},
     CompleteStatus::Failed,
     false,
     "[AdsManager]: Failed to show consent: no form"},
    {"allowed after the form", true, false, {}, {}, true, CompleteStatus::Completed, true, nullptr},
    {"not allowed after the form",
     true,
     false,
     {},
     {},
     false,
     CompleteStatus::Failed,
     false,
     "[AdsManager]: Consent was not given, ads stay off for this run."},
};

using AdsStartupTest = AdsFixture;

TEST_F(AdsStartupTest, TheConsentTaskDecidesWhetherTheProvidersStart) {
    for (const ConsentCase& c : kConsentCases) {
        SCOPED_TRACE(c.name);
        // The manager and the loading tasks are static, so each case drops what the last one left;
        // otherwise an initialised provider or an old task would satisfy the checks below.
        AdsManager::UnloadStatic();
        GameLoading::UnloadStatic();
        world.Log().Clear();
        settings.adsSettings.isUMPEnabled = c.enabled;
        // A new service for each case keeps earlier answers out of this one. It must be installed
        // before Start, which leads to the first consent request.
        consent = std::make_shared<Engine::SimulatedConsent>();
        consent->canRequestAds = c.allowedBefore;
        consent->updateError = c.updateError;
        consent->formError = c.formError;
        consent->canRequestAdsAfterForm = c.allowedAfterForm;
        Engine::Sdk::SetConsent(consent);

        Start();
        GameLoading::SimpleLoad();
        Settle(2.0);
        if (c.enabled) {
            ASSERT_EQ(GameLoading::LoadingTasks().size(), 1u);
            EXPECT_EQ(GameLoading::LoadingTasks()[0]->Status(), c.status);
        } else {
            EXPECT_TRUE(GameLoading::LoadingTasks().empty()) << "a disabled consent step adds no task";
        }
        EXPECT_EQ(world.Log().Contains("[AdsManager]: Dummy is trying to initialize!"), c.providersStarted);
        EXPECT_EQ(AdsManager::IsModuleInititalized(AdProvider::Dummy), c.providersStarted);
        if (c.logged) {
            EXPECT_TRUE(world.Log().Contains(c.logged));
        }
    }
}

TEST_F(AdsStartupTest, DebugModeSendsTheGeographyAndTheTestDevices) {
    settings.adsSettings.isUMPEnabled = true;
    settings.adsSettings.umpDebugMode = true;
    settings.adsSettings.umpDebugGeography = DebugGeography::EEA;
    settings.testDevices = {"device-a"};
    consent->canRequestAdsAfterForm = true;
    Start();
    GameLoading::SimpleLoad();
    Settle(1.0);
    // Reads what the service received, which shows that the settings survived the way through the
    // manager and the translation to the engine's own geography type.
    const Engine::ConsentRequestParameters parameters = consent->LastParameters();
    EXPECT_TRUE(parameters.hasDebugSettings);
    EXPECT_EQ(parameters.debugGeography, Engine::ConsentDebugGeography::EEA);
    EXPECT_EQ(parameters.testDeviceHashedIds, std::vector<std::string>{"device-a"});
}

TEST_F(AdsStartupTest, LevelPlayHasNoProviderSoFirstAdsNeverLoad) {
    settings.verboseLogging = true;
    // Only the banner names a provider without a handler, yet the first ads as a whole stay
    // unloaded, rewarded video included, even after 22 seconds.
    settings.adsSettings.bannerType = AdProvider::LevelPlay;
    StartAndLoad();
    Settle(20.0);
    EXPECT_TRUE(world.Log().Contains("[AdsManager]: Banner type (LevelPlay) is selected, but isn't active!"));
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
    EXPECT_FALSE(AdsManager::IsRewardBasedVideoLoaded());
}

TEST_F(AdsStartupTest, AnInitialisationThatNeverAnswersLeavesTheNextProvidersWaiting) {
    settings.adsSettings.interstitialType = AdProvider::AdMob;
    // The providers start one after another, so one that never answers holds back those behind it
    // and with them the first ads.
    mobileAds->initializeAnswers = false;
    StartAndLoad();
    Settle(5.0);
    EXPECT_TRUE(world.Log().Contains("[AdsManager]: AdMob is trying to initialize!"));
    EXPECT_FALSE(AdsManager::IsModuleInititalized(AdProvider::AdMob));
    EXPECT_FALSE(AdsManager::IsFirstAdLoaded());
}

TEST_F(AdsStartupTest, UnloadingWithConsentAnswersPendingDropsThem) {
    settings.adsSettings.isUMPEnabled = true;
    consent->canRequestAdsAfterForm = true;
    Start();
    GameLoading::SimpleLoad();
    world.Step();  // the task is active and the service is answering
    AdsManager::UnloadStatic();
    GameLoading::UnloadStatic();
    // Gives the pending answers time to arrive after the unload; without these frames the check
    // below would pass for want of an attempt.
    Settle(2.0);
    EXPECT_FALSE(world.Log().Contains("is trying to initialize!"));
}

TEST_F(AdsStartupTest, VerboseOffLogsOnlyTheUnconditionalLines) {
    settings.verboseLogging = false;
    // This choice of banner logs a line when verbose logging is on, so it gives the switch
    // something to silence.
    settings.adsSettings.bannerType = AdProvider::LevelPlay;
    StartAndLoad();
    AdsManager::ShowInterstitial(nullptr, true);
    Settle(1.0);
    for (const std::string& message : world.Log().Messages(Engine::LogType::Log)) {
        // rfind with position 0 tests for a prefix; messages from other modules are passed over.
        if (message.rfind("[AdsManager]", 0) != 0) {
            continue;
        }
        EXPECT_TRUE(message == "[AdsManager]: Dummy is trying to initialize!" ||
                    message == "[AdsManager]: AdMob is trying to initialize!" ||
                    message == "[AdsManager]: Loading first ads..")
            << message;
    }
    EXPECT_EQ(world.Log().Count(Engine::LogType::Warning), 0);
}

// The retry rule of the network's interstitial and rewarded loads, on unscaled time.
TEST_F(AdsStartupTest, FailedLoadsRetryAfter4_8_16_32SecondsThenGiveUp) {
    settings.adsSettings.interstitialType = AdProvider::AdMob;
    // Five failures cover the first load and the four retries after it.
    mobileAds->ScriptLoads(Engine::AdFormat::Interstitial, {"e1", "e2", "e3", "e4", "e5"});
    Start();
    // Steps one frame at a time so that the clock read below starts close to the first load; the
    // limit of 5 seconds keeps a load that never comes from hanging the test.
    while (mobileAds->LoadCount(Engine::AdFormat::Interstitial) == 0 && world.Now() < 5.0) {
        Settle(kFrame);
    }
    ASSERT_EQ(mobileAds->LoadCount(Engine::AdFormat::Interstitial), 1);
    Engine::Time::timeScale = 0.0f;  // the game paused: retries still run on unscaled time
    std::vector<double> loadTimes;
    const double start = world.Now();
    // 70 * 8 frames of 1/8 s make 70 seconds, which leaves room after the last retry for a fifth
    // one to show up if the rule were broken.
    for (int i = 0; i < 70 * 8; ++i) {
        const int before = mobileAds->LoadCount(Engine::AdFormat::Interstitial);
        Settle(kFrame);
        if (mobileAds->LoadCount(Engine::AdFormat::Interstitial) > before) {
            loadTimes.push_back(world.Now() - start);
        }
    }
    ASSERT_EQ(loadTimes.size(), 4u);
    const double gaps[] = {4, 8, 16, 32};
    double expected = 0.0;
    for (int i = 0; i < 4; ++i) {
        // The gaps add up, so the retries are due at 4, 12, 28 and 60 seconds; the tolerance of
        // 0.5 s is four frames.
        expected += gaps[i];
        EXPECT_NEAR(loadTimes[i], expected, 0.5) << "retry " << i + 1;
    }
    // The message counts failures, so its 5 includes the first load beside the four retries.
    EXPECT_TRUE(world.Log().Contains("[AdsManager]: Interstitial failed after 5 retries."));
}

TEST_F(AdsStartupTest, ASuccessfulLoadResetsTheRetryCounter) {
    settings.adsSettings.interstitialType = AdProvider::AdMob;
    mobileAds->ScriptLoads(Engine::AdFormat::Interstitial, {"e1", ""});
    StartAndLoad();
    auto* handler = static_cast<AdMobHandler*>(AdsManager::GetAdProvider(AdProvider::AdMob));
    // Two seconds in, the first load has failed and its retry, due after 4 seconds, is still
    // pending. The counter starts from 1, so one failure makes it 2, and the successful retry
    // brings it back to 1.
    EXPECT_EQ(handler->InterstitialRetryAttempt(), 2);
    Settle(5.0);
    EXPECT_EQ(handler->InterstitialRetryAttempt(), 1);
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded());
}

}  // namespace
}  // namespace Lumaris
