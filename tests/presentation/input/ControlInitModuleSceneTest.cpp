/*
 * Runs the whole start-up path from JSON text to a live control. StartWithModule writes records
 * and a one-scene setup into a temporary folder, loads them into the asset database and loads the
 * scene, whose Initializer refers to the settings record. The tests then read the outcome from the
 * static Control and Initializer state, which TearDown unloads again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/init/InitTypes.h"
#include "core/init/Initializer.h"
#include "core/loading/GameLoading.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneFile.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "presentation/input/Control.h"
#include "presentation/input/ControlTypes.h"
#include "presentation/input/KeyboardControl.h"

namespace Lumaris {
namespace {

// Starts an init scene whose settings hold the tween module and one control module.
class ControlInitModuleSceneTest : public ::testing::Test {
protected:
    // The JSON names components and records by type string, so the types are registered here,
    // before StartWithModule loads anything.
    void SetUp() override {
        Engine::RegisterEngineComponents();
        RegisterInitTypes();
        RegisterTweenTypes();
        RegisterControlTypes();
        Engine::SpriteAtlas::LoadDirectory(std::filesystem::path(IRONPACT_SOURCE_ASSETS) / "sprites");
    }
    void TearDown() override {
        Control::UnloadStatic();
        GameLoading::UnloadStatic();
        Tween::UnloadStatic();
        Initializer::UnloadStatic();
        Engine::SpriteAtlas::Clear();
    }

    // An output stream does not create missing folders, so the parent path is made first. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the database reads it.
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((folder.Path() / relative).parent_path());
        std::ofstream(folder.Path() / relative) << text;
    }
    // Takes the JSON text of one record, whose id must be "control" because the settings list that
    // name. It is placed last in the array, so it must not end with a comma.
    void StartWithModule(const std::string& controlModule) {
        Write("records/init.json",
              R"([{"id": "settings", "type": "ProjectInitSettings", "modules": ["tween", "control"]},
            {"id": "tween", "type": "TweenInitModule"}, )" +
                  controlModule + "]");
        // Button 0 appears twice on purpose, with GamepadA before GamepadB, to test which entry a
        // lookup returns.
        Write("records/gamepad.json", R"([{"id": "glyphs", "type": "GamepadData", "data": [
            {"button": 0, "icon": "GamepadA"}, {"button": 13, "icon": "GamepadRT"}, {"button": 0, "icon": "GamepadB"}]}])");
        Write("scenes/Init.json", R"([{"name": "Initializer", "components": [{"type": "Initializer",
              "initSettings": "settings", "eventSystem": "EventSystem"}]},
              {"name": "EventSystem", "components": [{"type": "EventSystem"}]}])");
        database.LoadAll();
        // The build list holds one scene, so index 0 is Init. The database must be loaded by now,
        // since the scene is built from it.
        Engine::SceneManager::SetBuildList({{"Init", Engine::SceneFile::Builder(database, "Init")}});
        Engine::SceneManager::LoadScene(0);
        Engine::SceneManager::ProcessLoads();
    }

    Engine::TestWorld world;
    Engine::TempFolder folder;
    // Members are built in declaration order, so the folder exists when its path is read here, and
    // it is destroyed after the database.
    Engine::AssetDatabase database{folder.Path()};
};

TEST_F(ControlInitModuleSceneTest, AChosenKeyboardStartsOnTheInitializerWithTheGlyphs) {
    // With selectAutomatically false the record's inputType counts: 0 arrives as Keyboard in the
    // checks below.
    StartWithModule(R"({"id": "control", "type": "ControlInitModule", "selectAutomatically": false,
                        "inputType": 0, "gamepadData": "glyphs"})");
    EXPECT_EQ(database.Get<InitModule>("control").ModuleName(), "Control Manager");
    ASSERT_TRUE(Control::IsInitialized());
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
    auto* keyboard = dynamic_cast<KeyboardControl*>(Control::CurrentControl());
    ASSERT_NE(keyboard, nullptr);
    // The control is a component on the Initializer's own object, not on a separate one.
    EXPECT_EQ(keyboard->gameObject(), Initializer::GameObject());
    EXPECT_TRUE(keyboard->IsMovementControlActive());

    const GamepadData* glyphs = Control::GetGamepadData();
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->GetButtonIcon(GamepadButtonType::A),
              Engine::SpriteAtlas::Find("GamepadA"));  // first wins
    EXPECT_EQ(glyphs->GetButtonIcon(GamepadButtonType::RT), Engine::SpriteAtlas::Find("GamepadRT"));
    EXPECT_EQ(glyphs->GetButtonIcon(GamepadButtonType::B), nullptr);
}

TEST_F(ControlInitModuleSceneTest, AutomaticSelectionLeavesTheControlToTheJoystick) {
    // selectAutomatically is left out of this record. The type becomes UIJoystick, but no joystick
    // has been created in this scene, so there is no current control yet.
    StartWithModule(R"({"id": "control", "type": "ControlInitModule", "inputType": 2})");
    EXPECT_EQ(Control::GetInputType(), InputType::UIJoystick);
    EXPECT_EQ(Control::CurrentControl(), nullptr);
    EXPECT_EQ(Initializer::GameObject()->GetComponent<KeyboardControl>(), nullptr);
}

}  // namespace
}  // namespace Lumaris
