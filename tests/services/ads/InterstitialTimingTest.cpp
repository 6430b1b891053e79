/*
 * Checks when an interstitial may show and what its caller hears. A table of cases drives one loop
 * that resets the state, starts the ads, runs the case's waiting step and sends a single request,
 * whose answer is followed to the callback. The world clock runs on through all the cases, so the
 * table's times are counted from caseStart. The other tests look at the stored first launch, the
 * order of extra conditions, the automatic show, the loading panel and the banner space.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "presentation/ui/IAdsBannerState.h"

namespace Lumaris {
namespace {

// One request of the timing rules: settings, what happens before the start and before the request, and
// whether the ad reached the provider's Show (otherwise the caller hears false in a later frame).
struct TimingCase {
    const char* name;
    // Runs after the common delays are set, so a case can override them.
    std::function<void(MonetizationSettings&)> configure;
    std::function<void()> beforeStart;
    // Runs after the ads have started and the first loads have had 2 seconds.
    std::function<void(AdsFixture&)> beforeRequest;
    bool ignoreConditions;
    bool shown;
};

class InterstitialTimingTest : public AdsFixture {
public:
    using AdsFixture::Settle;
    // Takes a time on the world clock, not a duration. Settle steps at least one frame, so even a
    // time already past moves the world on.
    void SettleUntil(double time) { Settle(time - world.Now()); }
    // Public because the free function WaitUntil reads it for the table's lambdas.
    double caseStart = 0.0;
};

void Nothing(MonetizationSettings&) {}
void NoStart() {}
void NoWait(AdsFixture&) {}
// Makes the coming start count as a later launch. It has to run after the preferences are wiped
// and before the ads start.
void FirstLaunchDone() {
    Engine::PlayerPrefs::SetInt(AdsManager::FIRST_LAUNCH_PREFS, 1);
}
// Waits until `time` seconds after the case started.
void WaitUntil(AdsFixture& test, double time) {
    // The cast holds because the table is run only by a test of InterstitialTimingTest. The 2
    // seconds spent on loading count as well: WaitUntil(t, 11) adds about 9 more.
    auto& timing = static_cast<InterstitialTimingTest&>(test);
    timing.SettleUntil(timing.caseStart + time);
}

// The loop sets delays of 10 s for a first launch, 20 s for a later one and 30 s between ads, and
// the times sit near those limits. At 11 s a first launch may show, but a later one must wait
// until 21. An ad closed at 11 s blocks the next until 41, so 12 is refused and 42 shown.
const TimingCase kCases[] = {
    {"first launch: shown after the first-launch delay", Nothing, NoStart, [](auto& t) { WaitUntil(t, 11); },
     false, true},
    {"first launch: refused before it", Nothing, NoStart, NoWait, false, false},
    {"later launch: the start delay applies, not the first-launch one", Nothing, FirstLaunchDone,
     [](auto& t) { WaitUntil(t, 11); }, false, false},
    {"later launch: shown after the start delay", Nothing, FirstLaunchDone, [](auto& t) { WaitUntil(t, 21); },
     false, true},
    {"gap after a displayed and closed interstitial", Nothing, NoStart,
     [](auto& t) {
         WaitUntil(t, 11);
         AdsManager::ShowInterstitial(nullptr, true);
         AdsFixture::Dummy().CloseInterstitial();
         WaitUntil(t, 12);
     },
     false, false},
    {"the gap ends after the showing delay", Nothing, NoStart,
     [](auto& t) {
         WaitUntil(t, 11);
         AdsManager::ShowInterstitial(nullptr, true);
         AdsFixture::Dummy().CloseInterstitial();
         WaitUntil(t, 42);
     },
     false, true},
    {"gap after a rewarded video was closed", Nothing, NoStart,
     [](auto& t) {
         // The rewarded video is closed at 11 s, when the first-launch delay has run out, so only
         // the gap it opens can refuse the request at 12.
         WaitUntil(t, 11);
         AdsManager::ShowRewardBasedVideo(nullptr, false);
         AdsFixture::Dummy().CloseRewardedVideo();
         WaitUntil(t, 12);
     },
     false, false},
    {"forced ads off: refused even ignoring the conditions", Nothing, NoStart,
     [](auto&) { AdsManager::DisableForcedAd(); }, true, false},
    {"provider without a handler is not active",
     [](auto& s) { s.adsSettings.interstitialType = AdProvider::LevelPlay; }, NoStart, NoWait, true, false},
    {"monetization off: the guard refuses", [](auto& s) { s.isModuleActive = false; }, NoStart, NoWait, true,
     false},
    {"provider not initialised", [](auto& s) { s.adsSettings.interstitialType = AdProvider::AdMob; }, NoStart,
     NoWait, true, false},
    {"nothing loaded", [](auto& s) { s.adsSettings.loadAdsOnStart = false; }, NoStart, NoWait, true, false},
    {"a false extra condition blocks", Nothing, NoStart,
     [](auto& t) {
         AdsManager::InterstitialConditions.push_back([] { return false; });
         // Waits out the timer so that the false condition alone is left to refuse the ad.
         WaitUntil(t, 11);
     },
     false, false},
    {"ignoreConditions skips the timer and the extra conditions", Nothing, NoStart,
     [](auto&) { AdsManager::InterstitialConditions.push_back([] { return false; }); }, true, true},
};

TEST_F(InterstitialTimingTest, EachRuleDecidesWhetherTheAdShows) {
    for (const TimingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        AdsManager::UnloadStatic();
        // Removes the first-launch mark that the previous start stored, so a case counts as a
        // first launch unless its beforeStart says otherwise.
        Engine::PlayerPrefs::DeleteAll();
        // The flag is kept in the save, so the case that turns forced ads off would otherwise make
        // later ones fail.
        SaveController::GetSaveObject<AdSave>("advertisement_forced_ad")->IsForcedAdEnabled = true;
        settings = MonetizationSettings{};
        settings.adsSettings.isUMPEnabled = false;
        settings.adsSettings.interstitialFirstStartDelay = 10.0f;
        settings.adsSettings.interstitialStartDelay = 20.0f;
        settings.adsSettings.interstitialShowingDelay = 30.0f;
        mobileAds->initializeHasStatus = false;
        c.configure(settings);
        c.beforeStart();
        // Taken before the start because the delays count from there.
        caseStart = world.Now();
        StartAndLoad();
        c.beforeRequest(*this);

        int shows = 0;
        // Subscribed after the case's own steps, so ads that those steps showed are not counted.
        AdsManager::AdDisplayed.Add(
            [&shows](AdProvider, AdType type) { shows += type == AdType::Interstitial; });
        Answer answer;
        const std::int64_t requestFrame = Engine::Time::frameCount;
        AdsManager::ShowInterstitial(answer.Callback(), c.ignoreConditions);
        EXPECT_FALSE(answer.value.has_value()) << "answers never come in the frame of the request";
        Settle(0.5);
        EXPECT_EQ(shows, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_EQ(answer.count, 0) << "a shown ad answers when it is closed";
            // Closing is what produces the answer true for a shown ad; a refused one answers false
            // by itself in a later frame.
            AdsFixture::Dummy().CloseInterstitial();
            Settle(0.25);
            EXPECT_EQ(answer.value, std::optional<bool>(true));
        } else {
            EXPECT_EQ(answer.value, std::optional<bool>(false));
            EXPECT_GT(answer.frame, requestFrame);
        }
        EXPECT_EQ(answer.count, 1);
        world.Log().Clear();
    }
}

TEST_F(InterstitialTimingTest, FirstLaunchIsRememberedInTheStoredSettings) {
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("FIRST_LAUNCH"));
    settings.adsSettings.interstitialFirstStartDelay = 10.0f;
    settings.adsSettings.interstitialStartDelay = 20.0f;
    Start();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("FIRST_LAUNCH"), 1);
    // Despite its name the value lies ahead: it is the moment from which an interstitial may show.
    // No frame passes between Start and this line, so the sum is exact.
    EXPECT_DOUBLE_EQ(AdsManager::LastInterstitialTime(), world.Now() + 10.0);
    AdsManager::UnloadStatic();
    // The second start finds the stored mark and takes the 20-second delay.
    Start();
    EXPECT_DOUBLE_EQ(AdsManager::LastInterstitialTime(), world.Now() + 20.0);
}

TEST_F(InterstitialTimingTest, ConditionsRunInOrderOnlyAfterTheTimeAndStopAtTheFirstFalse) {
    settings.adsSettings.interstitialFirstStartDelay = 10.0f;
    StartAndLoad();
    std::vector<int> called;
    // The comma operator records the call and then returns the condition's result.
    AdsManager::InterstitialConditions.push_back([&called] { return called.push_back(1), true; });
    AdsManager::InterstitialConditions.push_back([&called] { return called.push_back(2), false; });
    AdsManager::InterstitialConditions.push_back([&called] { return called.push_back(3), true; });

    AdsManager::ShowInterstitial(nullptr, false);
    EXPECT_TRUE(called.empty()) << "the timer has not run out, so no condition is asked";
    // Passes the 10-second delay, so the conditions are asked at last; the second returns false
    // and the third is never called.
    SettleUntil(11);
    AdsManager::ShowInterstitial(nullptr, false);
    EXPECT_EQ(called, (std::vector<int>{1, 2}));
}

TEST_F(InterstitialTimingTest, AutoShowShowsByTimerAndRestartsIt) {
    settings.adsSettings.autoShowInterstitial = true;
    settings.adsSettings.interstitialFirstStartDelay = 5.0f;
    settings.adsSettings.interstitialShowingDelay = 30.0f;
    int shows = 0;
    AdsManager::AdDisplayed.Add([&shows](AdProvider, AdType type) { shows += type == AdType::Interstitial; });
    StartAndLoad();
    SettleUntil(6);
    EXPECT_EQ(shows, 1);
    Dummy().CloseInterstitial();
    // Closing has set the next allowed moment, about 30 seconds on. The check at 30 s falls before
    // it and the one a second after it finds the second show.
    const double restartedAt = AdsManager::LastInterstitialTime();
    SettleUntil(30);
    EXPECT_EQ(shows, 1);
    SettleUntil(restartedAt + 1.0);
    EXPECT_EQ(shows, 2);
}

TEST_F(InterstitialTimingTest, TheLoadingPanelDelaysTheShowAndUnloadingCancelsIt) {
    settings.adsSettings.loadingAdDuration = 2.0f;
    int shows = 0;
    AdsManager::AdDisplayed.Add([&shows](AdProvider, AdType type) { shows += type == AdType::Interstitial; });
    StartAndLoad();
    AdsManager::ShowInterstitial(nullptr, true);
    // The panel lasts 2 seconds: after 1.5 nothing has shown, and after 2.5 the ad has.
    Settle(1.5);
    EXPECT_EQ(shows, 0);
    Settle(1.0);
    EXPECT_EQ(shows, 1);

    Dummy().CloseInterstitial();
    AdsManager::ShowInterstitial(nullptr, true);
    // Unloads while the second request is still behind its panel; the 3 seconds that follow
    // outlast the panel, so a show that was not cancelled would have had its turn.
    AdsManager::UnloadStatic();
    Settle(3.0);
    EXPECT_EQ(shows, 1);
}

TEST_F(InterstitialTimingTest, BannerSpaceFollowsTheForcedAdFlag) {
    StartAndLoad();
    ASSERT_NE(IAdsBannerState::Current(), nullptr);
    EXPECT_TRUE(IAdsBannerState::Current()->IsBannerSpaceReserved());
    EXPECT_EQ(IAdsBannerState::Current()->Position(), BannerPosition::Bottom);
    int disabled = 0;
    AdsManager::ForcedAdDisabled.Add([&disabled] { ++disabled; });
    AdsManager::DisableForcedAd();
    // The repeated call must not notify again, so the count stays at 1.
    AdsManager::DisableForcedAd();
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(IAdsBannerState::Current()->IsBannerSpaceReserved());
    EXPECT_FALSE(Dummy().bannerObject->activeSelf());
}

}  // namespace
}  // namespace Lumaris
