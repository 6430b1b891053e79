#include "app/TestScenes.h"

#include "app/EngineTestScene.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneFile.h"
#include "gameplay/weapons/testscene/WeaponCardsScene.h"
#include "presentation/input/testscene/ControlsTestScene.h"
#include "presentation/particles/testscene/EffectsTestScene.h"
#include "presentation/settings/testscene/SettingsTestScene.h"
#include "presentation/ui/testscene/UISampleScene.h"

namespace Lumaris::Ironpact {

std::vector<std::pair<std::string, Engine::SceneBuilder>> TestScenes::List() {
    return {
        {"EngineTest", EngineTestScene::Build}, {"Controls", ControlsTestScene::Build},
        {"Settings", SettingsTestScene::Build}, {"EffectsTest", EffectsTestScene::Build},
        {"UISample", UISampleScene::Build},
        {"WeaponCards", WeaponCardsScene::Build},
        // The game's start-up followed by the game scene with stand-in characters and enemies, played by a
        // script; each start-up loads the scene after it.
        {"GameTest", Engine::SceneFile::Builder(*Engine::AssetDatabase::Main(), "GameTest")},
        {"GameTestLevel", Engine::SceneFile::Builder(*Engine::AssetDatabase::Main(), "GameTestLevel")},
        {"GameTestDeath", Engine::SceneFile::Builder(*Engine::AssetDatabase::Main(), "GameTestDeath")},
        {"GameTestDeathLevel",
         Engine::SceneFile::Builder(*Engine::AssetDatabase::Main(), "GameTestDeathLevel")},
    };
}

bool TestScenes::Contains(const std::string& name) {
    for (const auto& [sceneName, builder] : List()) {
        if (sceneName == name) {
            return true;
        }
    }
    return false;
}

}  // namespace Lumaris::Ironpact
