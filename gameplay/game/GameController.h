#pragma once

#include <typeindex>

#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "gameplay/level/GameSettings.h"
#include "presentation/camera/CameraController.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {

// Owns one run of the game scene: starts the controllers on the scripts holder in order, spawns the
// character, shows the menu with the saved level behind it, and then switches between play and the
// screens: complete, game over, revive, replay.
class GameController : public Engine::Behaviour {
public:
    static constexpr const char* MISSING_CONTROLLER_FORMAT =
        "Scripts Holder doesn't have {0} script added to it";
    static constexpr int FIRST_INTERSTITIAL_LEVEL = 2;

    Engine::Ref<UIController> uiController;
    Engine::Ref<CameraController> cameraController;
    Engine::RecordRef<LevelSystem::GameSettings> settings;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void OnGameStarted();
    static void LevelComplete();
    static void OnLevelCompleteClosed();
    static void OnCharacterSugessionClosed();
    static void ShowMainMenuAfterLevelComplete();
    static void OnLevelExit();
    static void OnLevelFailded();
    static void OnReplayLevel();
    static void OnRevive();
    static void OnFailedPageOpened(UIPage* page, std::type_index pageType);
    // The scene's view of that type, when the scene has a camera controller.
    static void EnableCamera(CameraType type);

    static GameController* Instance() { return instance.Get(); }
    static LevelSystem::GameSettings* Settings();
    LevelSystem::GameSettings* GetGameSettings() const { return settings.Get(); }
    static bool IsGameActive() { return isGameActive; }
    // False when a controller was missing from the holder: the scene then stays on its menu with no
    // level, rather than run half started.
    static bool IsStarted() { return isStarted; }

private:
    // Every controller the start needs is on the holder; each missing one is logged.
    bool FetchControllers();
    static void ShowMenuCamera();

    static inline Engine::Ref<GameController> instance;
    static inline bool isGameActive = false;
    static inline bool isStarted = false;
    static inline int failedPageListener = -1;
};
IRONPACT_REFLECT(GameController, uiController, cameraController, settings)

}  // namespace Lumaris::Ironpact
