/*
 * Starts monetization from JSON records and checks what the module leaves switched on: the flags,
 * the links and the ads manager. A second test starts the ads manager with no settings and expects
 * its requests to be refused with an answer, not left hanging.
 */
#include "services/monetization/MonetizationInitModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/extensions/Core.h"
#include "engine/assets/AssetDatabase.h"
#include "presentation/settings/MonetizationLinks.h"
#include "services/ads/AdsFixture.h"
#include "services/monetization/MonetizationTypes.h"

namespace Lumaris {
namespace {

class MonetizationInitModuleTest : public AdsFixture {
protected:
    ~MonetizationInitModuleTest() override {
        // Both are static state that outlives the fixture, so they are cleared to keep the next
        // test from seeing this one's links or provider.
        MonetizationLinks::Set({});
        Core::SetMonetizationActiveProvider(nullptr);
    }
};

TEST_F(MonetizationInitModuleTest, StartsTheFlagsTheLinksAndTheAdsFromTheProjectRecord) {
    RegisterMonetizationTypes();
    // The project's record, and the module entry the start-up list has for it.
    std::filesystem::create_directories(folder.Path() / "assets/records");
    // Uses the project's own settings record, so a change to its values can make this test fail.
    std::filesystem::copy_file(
        std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "records/monetization/monetization_settings.json",
        folder.Path() / "assets/records/monetization_settings.json");
    // The settings field names the other record by its id, so both files must be in the folder
    // before Load.
    std::ofstream(folder.Path() / "assets/records/module.json")
        << R"([{"id": "monetization_module", "type": "MonetizationInitModule", "settings": "monetization_settings"}])";
    Engine::AssetDatabase database(folder.Path() / "assets");
    database.Load({"records"});
    InitModule* module = database.Find<InitModule>("monetization_module");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->ModuleName(), "Monetization");
    module->CreateComponent();

    EXPECT_TRUE(Monetization::IsActive());
    EXPECT_TRUE(Core::IsMonetizationActive());
    EXPECT_TRUE(MonetizationLinks::Current().isActive);
    EXPECT_TRUE(MonetizationLinks::Current().privacyLink.empty());
    EXPECT_TRUE(AdsManager::IsModuleInitialized());
    EXPECT_TRUE(AdsManager::IsModuleActive(AdProvider::Dummy));
}

TEST_F(MonetizationInitModuleTest, WithoutSettingsEveryCallIsRefusedQuietly) {
    AdsManager::Init(nullptr);
    EXPECT_TRUE(world.Log().Contains("[AdsManager]: Settings don't exist!"));
    Answer interstitial;
    Answer rewarded;
    AdsManager::ShowInterstitial(interstitial.Callback(), true);
    AdsManager::ShowRewardBasedVideo(rewarded.Callback(), true);
    AdsManager::ShowBanner();
    EXPECT_FALSE(AdsManager::IsInterstitialLoaded());
    EXPECT_FALSE(AdsManager::LoadFirstAds());
    // A refused request still owes its caller an answer; after this both callbacks must have
    // received false.
    Settle(0.25);
    EXPECT_EQ(interstitial.value, std::optional<bool>(false));
    EXPECT_EQ(rewarded.value, std::optional<bool>(false));
}

}  // namespace
}  // namespace Lumaris
