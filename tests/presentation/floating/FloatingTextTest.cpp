/*
 * Spawns floating texts by name and checks their scale, color, timing and the handling of
 * incomplete cases. The fixture writes a small template to a temporary folder, loads it into a
 * database and gives the controller one valid and two broken cases before Init. Hit texts are then
 * stepped through their animation until they switch themselves off. A separate test runs the same
 * path with the game's own templates, so it also catches data that no longer matches the code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/floating/FloatingTextHitBehavior.h"
#include "presentation/floating/FloatingTypes.h"

namespace Lumaris {
namespace {

class FloatingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The types are registered before loading, because the template names its behavior
        // component by a type string.
        RegisterFloatingTypes();
        std::filesystem::create_directories(folder_ / "templates");
        // The temporary stream closes at the end of this statement, so the JSON is fully written
        // before Load reads it.
        std::ofstream(folder_ / "templates" / "texts.json") << R"([
            {"id": "hit", "type": "ObjectTemplate", "name": "Hit", "transform": {"scale": [0.5, 0.5, 0.5]},
             "components": [{"type": "FloatingTextHitBehavior", "delay": 0.1, "disableDelay": 0.2, "startScale": 1.5,
                             "time": 0.3, "scaleTime": 0.3}]}
        ])";
        database_.Load({"templates"});
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(100, 10, 10);
        controller_ = Engine::GameObject::Create("Texts")->AddComponent<FloatingTextController>();
        // The second case has a template but no name, the third a name but no template. Init
        // reports them in list order, which fixes the order of the expected messages.
        controller_->floatingTextCases = {
            {"Hit", Engine::RecordRef<Engine::ObjectTemplate>("hit", &database_), nullptr},
            {"", Engine::RecordRef<Engine::ObjectTemplate>("hit", &database_), nullptr},
            {"Stars", {}, nullptr},
        };
        controller_->Init();
    }
    void TearDown() override {
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
    }

    Engine::TestWorld world{0.05f};
    Engine::TempFolder folder_;
    // Must stay below folder_: members are initialized in declaration order, and the database
    // takes its root from that folder.
    Engine::AssetDatabase database_{folder_.Path()};
    FloatingTextController* controller_ = nullptr;
};

TEST_F(FloatingTextTest, CasesWithoutANameOrTemplateAreLoggedAndSkipped) {
    EXPECT_EQ(
        world.Log().Messages(Engine::LogType::Error),
        (std::vector<std::string>{
            "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. "
            "Please "
            "ensure the 'name' field is not empty before proceeding.",
            "Floating Text (Stars) initialization failed. No Floating Text Behavior linked. Please assign a "
            "valid Floating Text Behavior before proceeding.",
        }));
    // A skipped case behaves like a name that was never listed: spawning returns null instead of
    // an empty text.
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("Stars", {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_EQ(FloatingTextController::SpawnFloatingText("PlayerHit", {0.0f, 0.0f, 0.0f}, "5"), nullptr);
}

TEST_F(FloatingTextTest, AHitTextWithMultiplierTwoStartsTwiceAsLargeAndEndsAtItsOwnScale) {
    FloatingTextBaseBehavior* single =
        FloatingTextController::SpawnFloatingText("Hit", {1.0f, 0.0f, 0.0f}, "12");
    FloatingTextBaseBehavior* doubled =
        FloatingTextController::SpawnFloatingText("Hit", {2.0f, 0.0f, 0.0f}, "24", 2.0f, Engine::Color::red);
    ASSERT_NE(single, nullptr);
    ASSERT_NE(doubled, nullptr);
    // Both texts come from the same template while the first is still showing, so the second must
    // be a separate object.
    EXPECT_NE(single, doubled);
    // The template scale 0.5 times startScale 1.5 gives 0.75; the multiplier 2 raises that to 1.5.
    // The multiplier affects just the start, as both texts settle at 0.5.
    EXPECT_NEAR(single->transform()->localScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(doubled->transform()->localScale().x, 1.5f, 1e-5f);
    EXPECT_EQ(doubled->TextRef()->text, "24");
    EXPECT_EQ(doubled->TextRef()->color, Engine::Color::red);
    EXPECT_NEAR(doubled->transform()->localEulerAngles().x, 70.0f, 1e-3f);

    int completed = 0;
    doubled->OnAnimationCompleted.Add([&] { ++completed; });
    // At 0.45 s the delay of 0.1 s and the scaling of 0.3 s have passed, but the further
    // disableDelay of 0.2 s has not, so the text is still active. At 0.75 s it must be off, with
    // completion reported once.
    world.StepSeconds(0.45);
    EXPECT_NEAR(single->transform()->localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(doubled->transform()->localScale().x, 0.5f, 1e-5f);
    EXPECT_TRUE(doubled->gameObject()->activeSelf());
    world.StepSeconds(0.3);
    EXPECT_FALSE(doubled->gameObject()->activeSelf());
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Lumaris

namespace Lumaris {
namespace {

// Stands outside the fixture, so it prepares and releases the static state by hand. Here "Stars"
// must spawn, unlike in the fixture, where it has no template.
TEST(FloatingTextDataTest, TheGameTextCasesSpawnByName) {
    Engine::TestWorld world;
    RegisterFloatingTypes();
    Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(100, 10, 10);
    Engine::AssetDatabase game;
    game.Load({"templates/effects/floating_texts.json"});
    Engine::GameObject* object =
        Engine::Instantiate(game.Get<Engine::ObjectTemplate>("effects_floating_text_controller"));
    object->GetComponent<FloatingTextController>()->Init();
    for (const char* name : {"Hit", "PlayerHit", "Stars"}) {
        FloatingTextBaseBehavior* text =
            FloatingTextController::SpawnFloatingText(name, {0.0f, 1.0f, 0.0f}, "+5");
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->TextRef()->text, "+5");
    }
    // Lets the animations play on, so errors raised after the spawn are caught by the log check
    // too.
    world.StepSeconds(2.0);
    EXPECT_EQ(world.Log().Count(Engine::LogType::Error), 0);
    // The controller is destroyed at once, before the tween and pool statics are unloaded.
    Engine::DestroyImmediate(object);
    Tween::UnloadStatic();
    PoolManager::UnloadStatic();
}

}  // namespace
}  // namespace Lumaris
