/*
 * Boots a small init scene from JSON files in a temp folder and reads back what the tween module
 * left in the static state of Tween, Ease and Initializer. StartWithModule writes the records and
 * the scene, loads the database and then the scene, in that order, because each stage reads what
 * the one before produced. Two tests skip that path: one creates the module by hand, the other
 * samples the shipped easing curve directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/init/InitTypes.h"
#include "core/init/Initializer.h"
#include "core/loading/GameLoading.h"
#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenInitModule.h"
#include "core/tween/TweenTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace Lumaris {
namespace {

class TweenInitModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineComponents();
        RegisterInitTypes();
        RegisterTweenTypes();
    }
    // These classes keep static state that outlives the fixture. Emptying the custom easings
    // matters because one test expects the lookup of "BackOutLight" to fall back, which a curve
    // left by an earlier test would spoil.
    void TearDown() override {
        GameLoading::UnloadStatic();
        Tween::UnloadStatic();
        Initializer::UnloadStatic();
        Ease::Init({});
    }

    // An ofstream doesn't create missing folders, so the parent path comes first. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the
    // database loads it.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((folder / relative).parent_path());
        std::ofstream(folder / relative) << text;
    }
    // Starts an init scene whose settings hold this one module record.
    void StartWithModule(const std::string& moduleRecord) {
        // copy_file fails if the target folder is missing.
        std::filesystem::create_directories(folder / "records/tween");
        std::filesystem::copy_file(
            std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "records/tween/custom_easings.json",
            folder / "records/tween/custom_easings.json");
        // The record is pasted in before the closing bracket, so it must be one JSON object
        // without a trailing comma, and its id must be "tween" to match the modules list.
        Write("records/init.json",
              R"([{"id": "settings", "type": "ProjectInitSettings", "modules": ["tween"]},
                                       )" +
                  moduleRecord + "]");
        Write("scenes/Init.json", R"([{"name": "Initializer", "components": [{"type": "Initializer",
              "initSettings": "settings", "eventSystem": "EventSystem"}]}, {"name": "EventSystem", "components": [{"type": "EventSystem"}]}])");
        database.LoadAll();
        Engine::SceneManager::SetBuildList({{"Init", Engine::SceneFile::Builder(database, "Init")}});
        Engine::SceneManager::LoadScene(0);
        Engine::SceneManager::ProcessLoads();
    }

    Engine::TestWorld world;
    // Must stay above the database, whose initializer calls folder.Path(); members are constructed
    // in declaration order.
    Engine::TempFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

TEST_F(TweenInitModuleTest, StartsTheTweenComponentOnTheInitializerWithItsCapacities) {
    StartWithModule(R"({"id": "tween", "type": "TweenInitModule", "tweensUpdateCount": 120,
                        "tweensPhysicsStepCount": 12, "tweensLateFrameCount": 4, "verboseLogging": true,
                        "customEasingFunctions": ["easing_back_out_light"]})");
    ASSERT_TRUE(Tween::Instance());
    EXPECT_EQ(Tween::Instance()->gameObject(), Initializer::GameObject());
    // Three different counts, so a capacity handed to the wrong holder fails here.
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->Capacity(), 120);
    EXPECT_EQ(Tween::Holder(UpdateMethod::PhysicsStep)->Capacity(), 12);
    EXPECT_EQ(Tween::Holder(UpdateMethod::LateFrame)->Capacity(), 4);
    // The module lists the curve by record id, while this lookup uses the curve's own name.
    EXPECT_EQ(Ease::GetCustomEasingFunction("BackOutLight")->Name(), "BackOutLight");
    EXPECT_EQ(world.Log().Count(Engine::LogType::Error), 0);
    EXPECT_EQ(database.Get<InitModule>("tween").ModuleName(), "Tween");
}

TEST_F(TweenInitModuleTest, DefaultsAre300PerFrame30PhysicsAndNoLateSlots) {
    StartWithModule(R"({"id": "tween", "type": "TweenInitModule"})");
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->Capacity(), 300);
    EXPECT_EQ(Tween::Holder(UpdateMethod::PhysicsStep)->Capacity(), 30);
    EXPECT_EQ(Tween::Holder(UpdateMethod::LateFrame)->Capacity(), 0);
    // The first late case grows the empty holder, with its warning.
    Tween::NextFrame([] {}, 1, true, UpdateMethod::LateFrame);
    // Growth goes by a step of 50 even from an empty holder: 0 becomes 50.
    EXPECT_EQ(Tween::Holder(UpdateMethod::LateFrame)->Capacity(), 50);
    EXPECT_EQ(world.Log().Count(Engine::LogType::Warning), 1);
}

TEST_F(TweenInitModuleTest, WithoutAnInitializerItSaysSoAndStillRegistersTheEasings) {
    TweenInitModule module;
    module.CreateComponent();
    EXPECT_FALSE(Tween::Instance());
    EXPECT_EQ(world.Log().Messages(Engine::LogType::Error),
              (std::vector<std::string>{"[Tween]: No initializer object to host the tween engine."}));
    // An unknown name yields a function called "default", not null.
    EXPECT_EQ(Ease::GetCustomEasingFunction("BackOutLight")->Name(), "default");
}

// The project's own curve: a back-out that overshoots lightly and settles on 1.
TEST_F(TweenInitModuleTest, BackOutLightIsALightBackOut) {
    Engine::AssetDatabase assets;
    assets.Load({"records/tween"});
    // Taken by value, so Init works on a local copy.
    CustomEasingFunction function = assets.Get<CustomEasingFunction>("easing_back_out_light");
    function.Init();
    EXPECT_EQ(function.Name(), "BackOutLight");
    EXPECT_EQ(function.Interpolate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(function.Interpolate(1.0f), 1.0f);
    float peak = 0.0f;
    float previous = 0.0f;
    bool rising = true;
    for (int step = 1; step <= 100; ++step) {
        const float value = function.Interpolate(static_cast<float>(step) / 100.0f);
        peak = std::max(peak, value);
        // `rising` drops to false at the first falling sample and stays there; a later climb of
        // more than 1e-6 would be a second bump and fails.
        EXPECT_FALSE(rising == false && value > previous + 1e-6f) << "one overshoot, no wobble";
        rising = rising && value >= previous;
        previous = value;
    }
    // The end value is 1, so the overshoot must lie between 2% and 10%.
    EXPECT_GT(peak, 1.02f);
    EXPECT_LT(peak, 1.1f);
}

}  // namespace
}  // namespace Lumaris
