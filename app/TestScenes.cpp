#include "app/TestScenes.h"

#include "app/EngineTestScene.h"

namespace Lumaris::Ironpact {

std::vector<std::pair<std::string, Engine::SceneBuilder>> TestScenes::List() {
    return {
        {"EngineTest", EngineTestScene::Build},
    };
}

}  // namespace Lumaris::Ironpact
