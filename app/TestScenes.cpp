#include "app/TestScenes.h"

#include "app/EngineTestScene.h"
#include "presentation/input/testscene/ControlsTestScene.h"
#include "presentation/particles/testscene/EffectsTestScene.h"

namespace Lumaris::Ironpact {

std::vector<std::pair<std::string, Engine::SceneBuilder>> TestScenes::List() {
    return {
        {"EngineTest", EngineTestScene::Build},
        {"Controls", ControlsTestScene::Build},
        {"EffectsTest", EffectsTestScene::Build},
    };
}

}  // namespace Lumaris::Ironpact
