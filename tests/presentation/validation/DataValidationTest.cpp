// Designer data is never trusted: an enumeration value outside its type and a component without what it
// needs are errors when the file loads, naming the file and the JSON path of the bad value.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/components/ComponentTypes.h"
#include "core/extensions/SceneObject.h"
#include "core/pool/PoolTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneFile.h"
#include "engine/reflect/JsonError.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "presentation/settings/SettingsTypes.h"
#include "presentation/ui/UITypes.h"

namespace {

class DataValidationTest : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The "type" strings in the JSON below name
    // registered types, so a group left out here would make its rows fail for another reason than
    // the one they test.
    static void SetUpTestSuite() {
        Engine::RegisterEngineComponents();
        Lumaris::RegisterUITypes();
        Lumaris::RegisterSettingsTypes();
        Lumaris::RegisterPoolTypes();
        Lumaris::RegisterCoreComponentTypes();
    }
    // The scene manager is static, so it is reset to keep one test's scenes from reaching the
    // next.
    void TearDown() override { Engine::SceneManager::Reset(); }

    void WriteFile(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((folder_.Path() / relative).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a database reads it. Writing to the same name again replaces the old
        // content.
        std::ofstream(folder_.Path() / relative) << text;
    }

    // Declared before the world, so it is destroyed after it and the files outlast the world's
    // objects.
    Engine::TempFolder folder_;
    Engine::TestWorld world_;
};

struct Case {
    std::string why;
    // A complete JSON array, brackets included, as it is pasted into the template unchanged.
    std::string components;  // the "components" of the template's root object
    // Counts from the file's outer array: "/0/components/1/audioType" is that field in the second
    // component of the first template.
    std::string path;        // of the bad value, below the file
    std::string problem;     // part of the message
};

// A template whose root object has these components, with a child "Icon" holding an image.
std::string TemplateText(const std::string& components) {
    // The child is there so that a reference to "Icon" can be resolved; a row that names it then
    // fails only for the fault it is about.
    return R"([{"id":"badge","type":"ObjectTemplate","name":"Badge","components":)" + components +
           R"(,"children":[{"name":"Icon","components":[{"type":"Image"}]}]}])";
}

TEST_F(DataValidationTest, BadEnumerationValuesAndMissingReferencesNameFileAndPath) {
    // The path shows how exactly the fault can be placed. A bad value is reported at its own
    // field, but a missing companion component or reference has no field to point to, so the path
    // stops at the component. The pools show both: a missing name is reported at the component
    // with "pools[0]" in the message, an unknown template at "/pools/0/prefab". Where a row adds a
    // Button first, the component under test has index 1.
    const std::vector<Case> cases = {
        {"easing past the table", R"([{"type":"ScaleTweenBehavior","easing":40}])", "/0/components/0/easing",
         "expected one of the values 0, 1, 2"},
        {"negative easing", R"([{"type":"ScaleTweenBehavior","easing":-1}])", "/0/components/0/easing",
         "got -1"},
        {"loop type", R"([{"type":"RotateTweenBehavior","loopType":3}])", "/0/components/0/loopType",
         "expected one of the values 0, 1, 2, got 3"},
        {"target type", R"([{"type":"ScaleTweenBehavior","targetType":2}])", "/0/components/0/targetType",
         "expected one of the values 0, 1, got 2"},
        {"audio type",
         R"([{"type":"Button"},{"type":"SettingsSoundToggleButton","imageRef":"Icon","audioType":2}])",
         "/0/components/1/audioType", "expected one of the values 0, 1, got 2"},
        {"colour tween without a graphic", R"([{"type":"ColorTweenBehavior"}])", "/0/components/0",
         "ColorTweenBehavior needs a Graphic on its object"},
        {"fade tween without a canvas group", R"([{"type":"FadeTweenBehavior"}])", "/0/components/0",
         "FadeTweenBehavior needs a CanvasGroup on its object"},
        {"position tween without a rectangle", R"([{"type":"AnchoredPositionTweenBehavior"}])",
         "/0/components/0", "AnchoredPositionTweenBehavior needs a RectTransform on its object"},
        {"toggle without a button", R"([{"type":"SettingsHapticToggleButton","imageRef":"Icon"}])",
         "/0/components/0", "needs a Button on its object"},
        {"toggle without its state image", R"([{"type":"Button"},{"type":"SettingsHapticToggleButton"}])",
         "/0/components/1", "needs \"imageRef\""},
        {"toggle sprite unknown",
         R"([{"type":"Button"},{"type":"SettingsHapticToggleButton","imageRef":"Icon",
             "activeSprite":"no such sprite"}])",
         "/0/components/1/activeSprite", "unknown sprite \"no such sprite\""},
        {"settings page without its panel", R"([{"type":"UISettings","backgroundImage":"Icon"}])",
         "/0/components/0", "the settings page needs \"panelRectTransform\""},
        {"gamepad navigation without its page", R"([{"type":"GamepadUISettings"}])", "/0/components/0",
         "needs a UISettings on its object"},
        {"opening button without a button", R"([{"type":"SettingsPanelButton"}])", "/0/components/0",
         "needs a Button on its object"},
        {"pool without a name", R"([{"type":"PoolSceneHolder","pools":[{"maxSize":3}]}])", "/0/components/0",
         "pools[0] needs a \"name\""},
        {"pool of an unknown template",
         R"([{"type":"PoolSceneHolder","pools":[{"name":"Bullet","prefab":"nope"}]}])",
         "/0/components/0/pools/0/prefab", "nope"},
        {"rotation speed of another kind", R"([{"type":"AutoRotate","rotationSpeed":"fast"}])",
         "/0/components/0/rotationSpeed", "a number"},
    };
    for (const Case& bad : cases) {
        WriteFile("templates/badge.json", TemplateText(bad.components));
        // A new database for each row, so nothing loaded for one row can affect the next, though
        // they all use the same file name.
        Engine::AssetDatabase database(folder_.Path());
        try {
            database.Load({"templates/badge.json"});
            // Reached only when Load did not throw. Without this line a bad file that loads would
            // pass unnoticed. It does not end the loop, so one run reports all the rows that fail
            // this way.
            ADD_FAILURE() << bad.why << ": loaded";
        } catch (const Engine::JsonError& error) {
            // Only the end of the source is compared, because the folder in front of it is
            // temporary.
            EXPECT_TRUE(error.source().ends_with("/templates/badge.json"))
                << bad.why << ": " << error.source();
            EXPECT_EQ(error.path(), bad.path) << bad.why << ": " << error.what();
            // The expected text is only a part of the message, so wording around it may change
            // without breaking the row.
            EXPECT_NE(error.problem().find(bad.problem), std::string::npos)
                << bad.why << ": " << error.what();
        }
    }
}

// The same values within their types load, flags in any combination of their bits included.
TEST_F(DataValidationTest, GoodValuesLoad) {
    // These values sit inside the limits that the rows above cross: easing 30 where 40 fails, loop
    // type 2 where 3 fails, and a number for the rotation speed where a string fails. The Image is
    // there because the colour tween needs a graphic on its object.
    WriteFile("templates/badge.json",
              TemplateText(
                  R"([{"type":"Image"},{"type":"ColorTweenBehavior","easing":30,"loopType":2,"targetType":0},
                               {"type":"AutoRotate","rotationSpeed":90}])"));
    Engine::AssetDatabase database(folder_.Path());
    EXPECT_NO_THROW(database.Load({"templates/badge.json"}));
}

}  // namespace
