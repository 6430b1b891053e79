/*
 * Checks consent answers that are driven by a file in the data folder. Without the file ads are
 * allowed, a valid file decides for itself, and a damaged one allows nothing and makes the update
 * report an error.
 */
#include "engine/sdk/LocalConsent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "engine/platform/PersistentData.h"
#include "engine/testing/TempFolder.h"

namespace Engine {
namespace {

class LocalConsentTest : public ::testing::Test {
protected:
    // Runs after consent has been constructed, so consent has to look the path up later, when it
    // is asked.
    LocalConsentTest() { PersistentData::SetPath(folder.Path().string()); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next read. Earlier content is replaced.
    void Write(const std::string& text) { std::ofstream(folder.Path() / LocalConsent::FILE_NAME) << text; }
    // The update's answer and whether it came from another thread.
    std::pair<std::optional<std::string>, bool> Update() {
        std::promise<std::pair<std::optional<std::string>, bool>> answered;
        const std::thread::id caller = std::this_thread::get_id();
        consent.RequestInfoUpdate({}, [&](std::optional<std::string> error) {
            answered.set_value({error, std::this_thread::get_id() != caller});
        });
        // Blocks until the callback has answered, which keeps the locals it captured by reference
        // alive long enough.
        return answered.get_future().get();
    }

    TempFolder folder;
    LocalConsent consent;
};

TEST_F(LocalConsentTest, NoFileMeansNotRequiredAndAllowed) {
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(consent.Requirement(), PrivacyOptionsRequirement::NotRequired);
    const auto [error, otherThread] = Update();
    EXPECT_FALSE(error.has_value());
    EXPECT_TRUE(otherThread);
}

TEST_F(LocalConsentTest, TheFileDecidesAndResetDeletesIt) {
    Write(R"({"required": true, "canRequestAds": false})");
    EXPECT_FALSE(consent.CanRequestAds());
    EXPECT_EQ(consent.Requirement(), PrivacyOptionsRequirement::Required);
    consent.Reset();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / LocalConsent::FILE_NAME));
    EXPECT_TRUE(consent.CanRequestAds());
}

TEST_F(LocalConsentTest, ADamagedFileIsAnUpdateErrorAndAllowsNothing) {
    // One text that does not parse, one with a value of the wrong type, and one that is valid JSON
    // but not an object.
    for (const char* text : {"{not json", R"({"canRequestAds": "yes"})", "[]"}) {
        SCOPED_TRACE(text);
        Write(text);
        EXPECT_TRUE(Update().first.has_value());
        EXPECT_FALSE(consent.CanRequestAds());
        EXPECT_EQ(consent.Requirement(), PrivacyOptionsRequirement::Unknown);
    }
}

}  // namespace
}  // namespace Engine
