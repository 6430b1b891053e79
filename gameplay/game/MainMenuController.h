#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "presentation/audio/MusicSource.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {

// The menu scene's controller: one button per world, each starting the game scene at that world's
// first level.
class MainMenuController : public Engine::Behaviour {
public:
    static constexpr const char* GAME_SCENE_NAME = "Game";
    static constexpr float OVERLAY_DURATION = 0.3f;

    Engine::Ref<UIController> uiController;
    Engine::Ref<MusicSource> musicSource;
    Engine::Ref<Engine::Button> world1Button;
    Engine::Ref<Engine::Button> world2Button;

    void Awake() override;

    // The save is pointed at the level but not marked: the game scene reads the same save object.
    static void LoadLevel(int worldIndex, int levelIndex);
};
IRONPACT_REFLECT(MainMenuController, uiController, musicSource, world1Button, world2Button)

}  // namespace Lumaris::Ironpact
