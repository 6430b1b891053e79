/*
 * Checks MonetizationSettings as data: what the project's record holds, which links and ids
 * FindProblem rejects, and how a bad record surfaces when it is loaded. FindProblem returns
 * nothing for good settings, otherwise the path of the field and a text on what was expected
 * there. The loading test looks for the same kind of path in the JsonError, along with the file
 * name.
 */
#include "services/monetization/MonetizationSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/JsonError.h"
#include "engine/testing/TempFolder.h"
#include "services/monetization/MonetizationTypes.h"

namespace Lumaris {
namespace {

TEST(MonetizationSettingsTest, TheProjectRecordHoldsTheDefaultsWithEveryTypeOnTheStandIn) {
    // The types are registered before the load so that the record can be read as
    // MonetizationSettings. It is the project's own record, so editing that file can fail this
    // test.
    RegisterMonetizationTypes();
    Engine::AssetDatabase database;
    database.Load({"records/monetization"});
    const MonetizationSettings* settings = database.Find<MonetizationSettings>("monetization_settings");
    ASSERT_NE(settings, nullptr);
    const AdsSettings& ads = settings->adsSettings;
    EXPECT_EQ(ads.bannerType, AdProvider::Dummy);
    EXPECT_EQ(ads.interstitialType, AdProvider::Dummy);
    EXPECT_EQ(ads.rewardedVideoType, AdProvider::Dummy);
    EXPECT_FLOAT_EQ(ads.interstitialStartDelay, 40.0f);
    EXPECT_FLOAT_EQ(ads.interstitialShowingDelay, 30.0f);
    EXPECT_TRUE(ads.isUMPEnabled);
    EXPECT_TRUE(settings->privacyLink.empty());
    EXPECT_FALSE(settings->FindProblem().has_value());
}

// A bad value of each kind, where it is, and why.
TEST(MonetizationSettingsTest, BadLinksAndIdsAreNamedWithoutQuotingTheValue) {
    // The bad ids carry the word secret, so the loop can check that the text handed back does not
    // repeat the value. The overlong id is 6 + 123 = 129 characters; "secretXY" has the right
    // length of 8 and fails on its letters alone.
    const struct {
        const char* name;
        std::function<void(MonetizationSettings&)> spoil;
        const char* path;
    } cases[] = {
        {"a link that is no web page", [](auto& s) { s.privacyLink = "file:///etc/passwd"; }, "privacyLink"},
        {"a script link", [](auto& s) { s.termsOfUseLink = "javascript:alert(1)"; }, "termsOfUseLink"},
        {"an id with a space", [](auto& s) { s.adsSettings.adMobContainer.androidBannerID = "secret id"; },
         "adsSettings.adMobContainer.androidBannerID"},
        {"an id with a quote",
         [](auto& s) { s.adsSettings.legacyVideoAdsContainer.androidAppID = "secret\"x"; },
         "adsSettings.legacyVideoAdsContainer.androidAppID"},
        {"an id of 129 characters",
         [](auto& s) { s.adsSettings.adMobContainer.androidAppId = "secret" + std::string(123, 'a'); },
         "adsSettings.adMobContainer.androidAppId"},
        {"a mediation key that is not 8 hex digits",
         [](auto& s) { s.adsSettings.levelPlayContainer.androidAppKey = "secretXY"; },
         "adsSettings.levelPlayContainer.androidAppKey"},
        {"a mediation unit id in capitals",
         [](auto& s) { s.adsSettings.levelPlayContainer.iOSInterstitialID = "SECRET0123456789"; },
         "adsSettings.levelPlayContainer.iOSInterstitialID"},
        {"a test device with a line break",
         [](auto& s) {
             // The first entry is acceptable, so the path must point at index 1 and not just at
             // the list.
             s.testDevices = {"ok", "secret\n"};
         },
         "testDevices[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh settings for each case, so the one spoilt field is the only thing there is to
        // report.
        MonetizationSettings settings;
        c.spoil(settings);
        const auto problem = settings.FindProblem();
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->path, c.path);
        EXPECT_EQ(problem->expected.find("secret"), std::string::npos);
    }
    MonetizationSettings fine;
    fine.privacyLink = "https://example.com/privacy";
    fine.adsSettings.adMobContainer.androidAppId = "";
    EXPECT_FALSE(fine.FindProblem().has_value()) << "an empty id or an https link is fine";
}

TEST(MonetizationSettingsTest, ABadRecordFailsTheLoadNamingTheFileAndThePath) {
    RegisterMonetizationTypes();
    Engine::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "records");
    std::ofstream(folder.Path() / "records/monetization.json")
        << R"([{"id": "m", "type": "MonetizationSettings", "privacyLink": "ftp://example.com"}])";
    Engine::AssetDatabase database(folder.Path());
    try {
        database.Load({"records"});
        // Reached only if the load did not throw. FAIL records the failure and returns, so the
        // handler below is not entered; an exception of another type would fail the test as well.
        FAIL() << "the record was accepted";
    } catch (const Engine::JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("monetization.json"), std::string::npos) << error.what();
        EXPECT_EQ(error.path(), "privacyLink");
    }
}

}  // namespace
}  // namespace Lumaris
