#include "app/TestScenes.h"

#include "app/EngineTestScene.h"
#include "presentation/animation/testscene/ModelsTestScene.h"
#include "presentation/input/testscene/ControlsTestScene.h"
#include "presentation/settings/testscene/SettingsTestScene.h"
#include "presentation/particles/testscene/EffectsTestScene.h"
#include "presentation/ui/testscene/UISampleScene.h"

namespace Lumaris::Ironpact {

std::vector<std::pair<std::string, Engine::SceneBuilder>> TestScenes::List() {
    return {
        {"EngineTest", EngineTestScene::Build},
        {"Controls", ControlsTestScene::Build},
        {"Settings", SettingsTestScene::Build},
        {"EffectsTest", EffectsTestScene::Build},
        {"UISample", UISampleScene::Build},
        {"Models", ModelsTestScene::Build},
    };
}

}  // namespace Lumaris::Ironpact
