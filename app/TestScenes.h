#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace Lumaris::Ironpact {

// Scenes that exercise one subsystem in the running executable; started with --scene NAME.
class TestScenes {
public:
    static std::vector<std::pair<std::string, Engine::SceneBuilder>> List();
    static bool Contains(const std::string& name);
};

}  // namespace Lumaris::Ironpact
