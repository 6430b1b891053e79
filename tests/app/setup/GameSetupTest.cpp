/*
 * Loads the project's layer file through GameSetup, then tries a broken and an absent one,
 * checking that a failure returns false, writes its reason to stderr and leaves the loaded layer
 * names as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/GameSetup.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/testing/TempFolder.h"

namespace {

using Lumaris::Ironpact::GameSetup;

TEST(GameSetupTest, TheProjectLayerFileLoadsAtStartUp) {
    EXPECT_TRUE(GameSetup::LoadProjectLayers(Engine::ProjectLayers::ProjectFile()));
    EXPECT_EQ(Engine::ProjectLayers::Names()[8], "Obstacle");
}

TEST(GameSetupTest, ABadLayerFileIsReportedWithItsFileAndPathAndTheTableInUseIsKept) {
    // A good load comes first, so that there is a known table for the failed ones to leave
    // untouched.
    ASSERT_TRUE(GameSetup::LoadProjectLayers(Engine::ProjectLayers::ProjectFile()));
    Engine::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "layers.json";
    // The temporary stream closes at the end of this statement, so the text is complete before the
    // load reads it.
    std::ofstream(file) << R"({"layers": [{"number": 40, "name": "Far"}], "tags": []})";

    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameSetup::LoadProjectLayers(file));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("ironpact: the layer file is broken: " + file.string() +
                           ": /layers/0: layer number 40 is outside 0-31"),
              std::string::npos)
        << message;
    EXPECT_EQ(Engine::ProjectLayers::Names()[8], "Obstacle");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(GameSetup::LoadProjectLayers(folder.Path() / "missing.json"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read the layer file"), std::string::npos);
}

}  // namespace
