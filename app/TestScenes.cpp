/*
 * Keeps the table that ties the test scene names to the functions that build them. List hands out
 * the pairs without building a scene, and Contains checks a name against the same table, so a
 * scene added there is recognised by both.
 */
#include "app/TestScenes.h"

#include "app/EngineTestScene.h"
#include "enemies/testscene/EnemiesTestScene.h"
#include "enemies/units/testscene/UnitsTestScene.h"
#include "gameplay/guns/testscene/CombatTestScene.h"
#include "gameplay/weapons/testscene/WeaponCardsScene.h"
#include "presentation/animation/testscene/ModelsTestScene.h"
#include "presentation/input/testscene/ControlsTestScene.h"
#include "presentation/particles/testscene/EffectsTestScene.h"
#include "presentation/settings/testscene/SettingsTestScene.h"
#include "presentation/ui/testscene/UISampleScene.h"
#include "progression/previews/testscene/ModelPreviewsTestScene.h"
#include "services/testpage/AdsTestScene.h"

namespace Lumaris::Ironpact {

std::vector<std::pair<std::string, Engine::SceneBuilder>> TestScenes::List() {
    // The names are matched as plain text and need not equal the class name: EnemiesTestScene
    // appears twice, with a builder for each of its two scenes.
    return {{"EngineTest", EngineTestScene::Build},
            {"Controls", ControlsTestScene::Build},
            {"Settings", SettingsTestScene::Build},
            {"EffectsTest", EffectsTestScene::Build},
            {"UISample", UISampleScene::Build},
            {"WeaponCards", WeaponCardsScene::Build},
            {"AdsTest", AdsTestScene::Build},
            {"Models", ModelsTestScene::Build},
            {"CombatTest", CombatTestScene::Build},
            {"Units", UnitsTestScene::Build},
            {"EnemiesTest", EnemiesTestScene::Build},
            {"EnemiesLineUp", EnemiesTestScene::BuildLineUp},
            {"ModelPreviews", ModelPreviewsTestScene::Build}};
}

// Compares exactly, including case, so "units" is not found although "Units" is. Each call builds
// the list afresh, which suits an occasional lookup rather than one per frame.
bool TestScenes::Contains(const std::string& name) {
    for (const auto& [sceneName, builder] : List()) {
        if (sceneName == name) {
            return true;
        }
    }
    return false;
}

}  // namespace Lumaris::Ironpact
