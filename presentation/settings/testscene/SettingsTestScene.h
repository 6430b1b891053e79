#pragma once

#include "engine/scene/Scene.h"

namespace Lumaris {

// The settings panel on its own: the save, tween, audio and haptic services start (save and audio from the
// game's module records), then a scripted pointer opens the panel and switches the sound off.
class SettingsTestScene {
public:
    static void Build(Engine::Scene& scene);
};

}  // namespace Lumaris
