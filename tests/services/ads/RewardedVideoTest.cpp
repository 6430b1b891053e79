/*
 * Puts rewarded-video requests through the ads manager and checks what a caller can rely on: one
 * answer, on the main thread, in a later frame than the request. A table covers the dummy
 * provider, refusals and the simulated network, with and without the error toast. The other tests
 * cover the forced-ad settings, the queue that carries work to the main thread, and answers still
 * under way at an unload.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "AdsFixture.h"

namespace Lumaris {
namespace {

using Outcome = Engine::SimulatedMobileAds::ShowOutcome;

// One rewarded request: the set-up, what the viewer does once the ad shows, the answer, and whether the
// "network error" toast belongs to it (only when the caller asks for it).
struct RewardedCase {
    const char* name;
    // Runs on fresh settings and a fresh network before the manager starts, so it can decide which
    // provider is used and how the network behaves.
    std::function<void(MonetizationSettings&, Engine::SimulatedMobileAds&)> configure;
    // Called right after the request. Only the dummy cases need it, as the simulated network plays
    // out its showOutcome without help.
    std::function<void()> viewer;
    bool expected;
    bool toastWhenAsked;
};

void UseAdMob(MonetizationSettings& s, Engine::SimulatedMobileAds&) {
    s.adsSettings.rewardedVideoType = AdProvider::AdMob;
}
void Nothing() {}

const RewardedCase kCases[] = {
    {"dummy: reward button grants", [](auto&, auto&) {}, [] { AdsFixture::Dummy().GetReward(); }, true,
     false},
    {"dummy: close button declines", [](auto&, auto&) {}, [] { AdsFixture::Dummy().CloseRewardedVideo(); },
     false, false},
    {"no provider serves the type",
     [](auto& s, auto&) { s.adsSettings.rewardedVideoType = AdProvider::LevelPlay; }, Nothing, false, true},
    {"provider not initialised",
     [](auto& s, auto& ads) {
         UseAdMob(s, ads);
         ads.initializeHasStatus = false;
     },
     Nothing, false, true},
    {"nothing loaded", [](auto& s, auto&) { s.adsSettings.loadAdsOnStart = false; }, Nothing, false, true},
    {"monetization off (guard)", [](auto& s, auto&) { s.isModuleActive = false; }, Nothing, false, false},
    {"type switched off", [](auto& s, auto&) { s.adsSettings.rewardedVideoType = AdProvider::Disable; },
     Nothing, false, true},
    {"network: reward, then close", UseAdMob, Nothing, true, false},
    {"network: closed before the reward",
     [](auto& s, auto& ads) {
         UseAdMob(s, ads);
         ads.showOutcome = Outcome::CloseOnly;
     },
     Nothing, false, false},
    {"network: failed to show",
     [](auto& s, auto& ads) {
         UseAdMob(s, ads);
         ads.showOutcome = Outcome::FailToShow;
     },
     Nothing, false, false},
};

using RewardedVideoTest = AdsFixture;

TEST_F(RewardedVideoTest, EveryRequestIsAnsweredOnceOnTheMainThreadInALaterFrame) {
    for (const RewardedCase& c : kCases) {
        // Each case runs twice, because the toast depends on two things: the caller asked for it
        // and the case is one that shows it. A viewer who closes the ad early gets no toast in
        // either run.
        for (const bool showErrorMessage : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (showErrorMessage ? ", toast asked" : ""));
            AdsManager::UnloadStatic();
            settings = MonetizationSettings{};
            settings.adsSettings.isUMPEnabled = false;
            mobileAds = std::make_shared<Engine::SimulatedMobileAds>();
            Engine::Sdk::SetMobileAds(mobileAds);
            c.configure(settings, *mobileAds);
            StartAndLoad();
            // Drops what start-up and loading logged, so the toast check sees messages of this
            // request alone.
            world.Log().Clear();

            Answer answer;
            const std::int64_t requestFrame = Engine::Time::frameCount;
            AdsManager::ShowRewardBasedVideo(answer.Callback(), showErrorMessage);
            // Even a refusal that could be decided at once must not call back from inside the
            // request.
            EXPECT_EQ(answer.count, 0);
            c.viewer();
            Settle(0.5);
            EXPECT_EQ(answer.count, 1);
            EXPECT_EQ(answer.value, std::optional<bool>(c.expected));
            EXPECT_GT(answer.frame, requestFrame);
            EXPECT_TRUE(answer.onMainThread);
            EXPECT_EQ(world.Log().Contains("Network error. Please try again later"),
                      showErrorMessage && c.toastWhenAsked);
        }
    }
}

TEST_F(RewardedVideoTest, RewardedVideosIgnoreTheForcedAdFlagAndTheTimer) {
    // The long first delay and the disabled flag concern forced ads; a rewarded video must still
    // play and pay out.
    settings.adsSettings.interstitialFirstStartDelay = 1000.0f;
    StartAndLoad();
    AdsManager::DisableForcedAd();
    Answer answer;
    AdsManager::ShowRewardBasedVideo(answer.Callback(), false);
    Dummy().GetReward();
    Settle(0.25);
    EXPECT_EQ(answer.value, std::optional<bool>(true));
}

TEST_F(RewardedVideoTest, QueuedEntriesFromFourThreadsAndOneAddedDuringTheDrainRunOnceThatFrame) {
    Start();
    // -1 marks an entry that never ran. Index 4 belongs to the one queued by entry 0 during the
    // drain; if that one waited for the next frame, the count at the end would be 4 and not 5.
    std::vector<std::int64_t> ranInFrame(5, -1);
    std::vector<int> runs(5, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // The workers only queue. The entries write to the vectors later, during Step on the main
        // thread, so the vectors need no lock. The index is captured by value because the loop
        // variable changes while the threads run.
        threads.emplace_back([&, i] {
            AdsManager::CallEventInMainThread([&, i] {
                ++runs[i];
                ranInFrame[i] = Engine::Time::frameCount;
                if (i == 0) {
                    AdsManager::CallEventInMainThread([&] {
                        ++runs[4];
                        ranInFrame[4] = Engine::Time::frameCount;
                    });
                }
            });
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    world.Step(4);
    EXPECT_EQ(runs, std::vector<int>(5, 1));
    EXPECT_EQ(std::count(ranInFrame.begin(), ranInFrame.end(), ranInFrame[0]), 5) << "all in one drain";
}

TEST_F(RewardedVideoTest, AnswersAfterUnloadAreDropped) {
    settings.adsSettings.rewardedVideoType = AdProvider::AdMob;
    StartAndLoad();
    Answer answer;
    AdsManager::ShowRewardBasedVideo(answer.Callback(), false);
    AdsManager::UnloadStatic();  // the network's answer is still on its way
    // A second manager is running when the old answer would land, so the test also shows that it
    // is not delivered through the new one.
    Start();
    Settle(1.0);
    EXPECT_EQ(answer.count, 0);
}

}  // namespace
}  // namespace Lumaris
