/*
 * Starts the menu's interface and music, then turns a button press into a level choice written to
 * the save, followed by a scene change behind an overlay.
 */
#include "gameplay/game/MainMenuController.h"

#include "core/save/SaveController.h"
#include "engine/scene/SceneManager.h"
#include "gameplay/level/LevelSave.h"
#include "presentation/ui/Overlay.h"

namespace Lumaris::Ironpact {

void MainMenuController::Awake() {
    if (uiController) {
        uiController->Init();
        uiController->InitPages();
    }
    if (musicSource) {
        musicSource->Init();
        musicSource->Activate();
    }
    // World numbers are zero-based in the save, so the first button passes 0 and the second 1.
    if (world1Button) {
        world1Button->onClick.Add([] { LoadLevel(0, 0); });
    }
    if (world2Button) {
        world2Button->onClick.Add([] { LoadLevel(1, 0); });
    }
}

void MainMenuController::LoadLevel(int worldIndex, int levelIndex) {
    auto save = SaveController::GetSaveObject<LevelSave>(LevelSave::UNIQUE_NAME);
    save->WorldIndex = worldIndex;
    save->LevelIndex = levelIndex;
    // The save is set before this, so the scene loaded in the callback finds the chosen level.
    Overlay::Show(OVERLAY_DURATION, [] {
        Engine::SceneManager::LoadScene(GAME_SCENE_NAME);
        Overlay::Hide(OVERLAY_DURATION, {});
    });
}

}  // namespace Lumaris::Ironpact
