/*
 * Drives the ads manager through two of its providers with scripted networks behind them. The
 * legacy handler runs against a fake that answers Initialize from a list, so the tests can count
 * retries and fire the show callbacks by hand. The AdMob handler runs against the simulated mobile
 * ads with its clock replaced, so hours can pass in one line. Settings are changed before the
 * manager starts, and Settle then gives pending work time to run before results are read.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "services/ads/LegacyVideoAdsHandler.h"

namespace Lumaris {
namespace {

// The legacy network, scripted: how initialisation answers (in order, then the last again) and a record of
// what the handler asked for. Its callbacks come on the main thread, as the real one's do.
class FakeLegacyVideoAds : public Engine::ILegacyVideoAds {
public:
    enum class InitAnswer { Complete, Fail, Silent };
    bool supported = true;
    // Stays as the test set it, even after a completed initialisation. In the "completes" case the
    // manager therefore reports ready because of the callback, not because of this flag.
    bool initialized = false;
    // Needs at least one entry, because the index is clamped to size minus one. With {Fail, Fail,
    // Complete} the first three calls get these in order, and a fourth would get Complete again.
    std::vector<InitAnswer> initAnswers{InitAnswer::Complete};
    int initializeCalls = 0;
    std::vector<std::string> shown;
    std::map<std::string, std::string> metaData;
    Engine::LegacyVideoAdsListener listener;

    bool IsSupported() const override { return supported; }
    bool IsInitialized() const override { return initialized; }
    std::string Version() const override { return "4.0"; }
    void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override {
        metaData[category + "." + key] = value;
    }
    void Initialize(const std::string&, bool, Engine::LegacyVideoAdsListener newListener) override {
        listener = std::move(newListener);
        const InitAnswer answer = initAnswers[std::min<std::size_t>(initializeCalls, initAnswers.size() - 1)];
        // Counted before the answer is sent, so a retry made from inside the failure callback
        // would already take the next entry.
        ++initializeCalls;
        if (answer == InitAnswer::Complete) {
            listener.initializationComplete();
        } else if (answer == InitAnswer::Fail) {
            listener.initializationFailed("INTERNAL_ERROR", "scripted");
        }
    }
    void SetBannerPosition(int) override {}
    void Load(const std::string& placement) override { listener.loaded(placement); }
    void Show(const std::string& placement) override { shown.push_back(placement); }
    void ShowBanner(const std::string&) override {}
    void HideBanner(bool) override {}
};

class ProviderHandlersTest : public AdsFixture {
protected:
    ProviderHandlersTest() { Engine::Sdk::SetLegacyVideoAds(legacy); }
    ~ProviderHandlersTest() override {
        // The clock is a static hook and the app-open test points it at a local variable, so the
        // normal clock goes back in before the next test.
        AdMobHandler::now = [] { return AdMobHandler::Clock::now(); };
    }

    void UseLegacyForEverything() {
        settings.adsSettings.bannerType = AdProvider::LegacyVideoAds;
        settings.adsSettings.interstitialType = AdProvider::LegacyVideoAds;
        settings.adsSettings.rewardedVideoType = AdProvider::LegacyVideoAds;
    }

    std::shared_ptr<FakeLegacyVideoAds> legacy = std::make_shared<FakeLegacyVideoAds>();
};

using Init = FakeLegacyVideoAds::InitAnswer;

TEST_F(ProviderHandlersTest, LegacyInitialisation) {
    const struct {
        const char* name;
        bool supported;
        bool alreadyInitialized;
        std::vector<Init> answers;
        bool initialized;
        int calls;
    } cases[] = {
        {"not supported", false, false, {Init::Complete}, false, 0},
        {"already initialised", true, true, {Init::Complete}, true, 0},
        {"completes", true, false, {Init::Complete}, true, 1},
        {"fails twice, then completes", true, false, {Init::Fail, Init::Fail, Init::Complete}, true, 3},
        {"fails every time: five more tries", true, false, {Init::Fail}, false, 6},
        {"never answers", true, false, {Init::Silent}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh manager and a fresh fake. The fake and the settings must be in
        // place before StartAndLoad, as that is when the handler asks the network to initialise.
        AdsManager::UnloadStatic();
        legacy = std::make_shared<FakeLegacyVideoAds>();
        legacy->supported = c.supported;
        legacy->initialized = c.alreadyInitialized;
        legacy->initAnswers = c.answers;
        Engine::Sdk::SetLegacyVideoAds(legacy);
        UseLegacyForEverything();
        StartAndLoad();
        EXPECT_EQ(AdsManager::IsModuleInititalized(AdProvider::LegacyVideoAds), c.initialized);
        EXPECT_EQ(legacy->initializeCalls, c.calls);
    }
}

TEST_F(ProviderHandlersTest, LegacyPassesTheConsentAndTheFirstReportEndsAShow) {
    UseLegacyForEverything();
    settings.adsSettings.isUMPEnabled = true;
    consent->canRequestAds = true;
    Start();
    GameLoading::SimpleLoad();
    Settle(2.0);
    EXPECT_EQ(legacy->metaData["gdpr.consent"], "true");
    ASSERT_TRUE(AdsManager::IsRewardBasedVideoLoaded());

    Answer answer;
    AdsManager::ShowRewardBasedVideo(answer.Callback(), false);
    ASSERT_EQ(legacy->shown.back(), LegacyVideoAdsHandler::placementRewardedVideoID);
    // Both reports concern the same show and they disagree: finished, then skipped. The first
    // decides the answer; the second must neither change the value nor call back again, hence a
    // count of one.
    legacy->listener.didFinish(LegacyVideoAdsHandler::placementRewardedVideoID, true);
    legacy->listener.showCompleted(LegacyVideoAdsHandler::placementRewardedVideoID,
                                   Engine::LegacyShowCompletion::Skipped);
    Settle(0.25);
    EXPECT_EQ(answer.count, 1);
    EXPECT_EQ(answer.value, std::optional<bool>(true)) << "\"did finish\" counts as watched";
}

// The app-open ad of the mobile network: shown on a return to the foreground, but not right after a
// full-screen ad, and not once it has expired.
TEST_F(ProviderHandlersTest, AppOpenAdOnReturningToTheForeground) {
    settings.adsSettings.interstitialType = AdProvider::AdMob;
    settings.adsSettings.adMobContainer.useAppOpenAd = true;
    settings.adsSettings.adMobContainer.appOpenAdExpirationHoursTime = 4;
    mobileAds->showOutcome = Engine::SimulatedMobileAds::ShowOutcome::CloseOnly;
    auto clock = AdMobHandler::Clock::now();
    // The handler reads the variable by reference, so time stands still until the test moves it,
    // and the length of a Settle has no effect on expiry.
    AdMobHandler::now = [&clock] { return clock; };
    StartAndLoad();
    const auto appOpens = [this] { return mobileAds->ShowCount(Engine::AdFormat::AppOpen); };

    AdsManager::AppStateChanged.Invoke(true);
    Settle(0.25);
    EXPECT_EQ(appOpens(), 1);

    AdsManager::ShowInterstitial(nullptr, true);  // opens and closes: the next return shows nothing
    Settle(0.25);
    AdsManager::AppStateChanged.Invoke(true);
    Settle(0.25);
    EXPECT_EQ(appOpens(), 1);
    AdsManager::AppStateChanged.Invoke(true);
    Settle(0.25);
    EXPECT_EQ(appOpens(), 2);

    // Five hours is past the four-hour limit set above, so the loaded ad is too old to show and
    // the count stays at 2.
    clock += std::chrono::hours(5);
    AdsManager::AppStateChanged.Invoke(true);
    Settle(0.25);
    EXPECT_EQ(appOpens(), 2) << "loaded more than four hours ago";
}

}  // namespace
}  // namespace Lumaris
