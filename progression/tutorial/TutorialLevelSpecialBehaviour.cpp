/*
 * Runs a room's tutorial from the level's callbacks. OnLevelInitialised activates it, which
 * fetches the save record and the game page; OnLevelLoaded finds the exit and the character;
 * OnLevelStarted labels the first enemy, hands the guide its targets and hides the pause button.
 * The guide is given FinishTutorial as its callback, which marks the record and shows the button
 * again.
 */
#include "progression/tutorial/TutorialLevelSpecialBehaviour.h"

#include "enemies/IEnemyBehavior.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/ExitPointBehaviour.h"
#include "presentation/ui/UIController.h"
#include "progression/screens/UIGame.h"
#include "progression/tutorial/TutorialController.h"

namespace Lumaris::Ironpact {

using LevelSystem::ActiveRoom;

void TutorialLevelSpecialBehaviour::OnLevelInitialised() {
    // ActivateTutorial calls Initialise only while this is false, so clearing it makes each level
    // build fetch the record and page again.
    isInitialised = false;
    TutorialController::ActivateTutorial(this);
}

void TutorialLevelSpecialBehaviour::Initialise() {
    isInitialised = true;
    saveData = TutorialBaseSave::Fetch(tutorialId);
    gameUI = UIController::GetPage<UIGame>();
}

void TutorialLevelSpecialBehaviour::OnLevelLoaded() {
    const std::vector<LevelSystem::ExitPointBehaviour*> exits = ActiveRoom::ExitPoints();
    finishPointTransform = exits.empty() ? nullptr : exits.front()->transform();
    // False after a skip: ActivateTutorial then went on to FinishTutorial, which cleared the flag.
    if (isInitialised) {
        StartTutorial();
    }
}

void TutorialLevelSpecialBehaviour::StartTutorial() {
    if (IsFinished()) {
        return;
    }
    if (saveData) {
        saveData->isActive = true;
    }
    characterBehaviour = ICharacterBehaviour::Live();
}

void TutorialLevelSpecialBehaviour::OnLevelStarted() {
    // The character is set only in StartTutorial, so a null here also covers a tutorial that was
    // not started.
    if (IsFinished() || !isInitialised || !characterBehaviour) {
        return;
    }
    const std::vector<IEnemyBehavior*> enemies = ActiveRoom::Enemies();
    // Checked before the label is made and the pause button hidden, so a room without an enemy or
    // exit is left untouched. When both are missing, the message names only the enemy.
    if (enemies.empty() || !finishPointTransform) {
        Engine::Debug::LogError(Engine::Format(MISSING_ROOM_PART_FORMAT, enemies.empty() ? "enemy" : "exit"));
        return;
    }
    IEnemyBehavior* enemy = enemies.front();
    TutorialLabelBehaviour* label = TutorialController::CreateTutorialLabel(
        FirstLevelTutorialGuide::LABEL_TEXT, enemy->EnemyTransform(), LABEL_OFFSET);
    guide.Start(characterBehaviour->CharacterTransform(), enemy, finishPointTransform.Get(), label,
                [this] { FinishTutorial(); });
    SetPauseButtonShown(false);
}

void TutorialLevelSpecialBehaviour::FinishTutorial() {
    if (saveData) {
        saveData->isFinished = true;
    }
    // From here on OnLevelStarted returns early, even without a save record to say the tutorial is
    // finished.
    isInitialised = false;
    SetPauseButtonShown(true);
}

void TutorialLevelSpecialBehaviour::Unload() {
    guide.StopListening();
    guide.DisableArrow();
    guide.DisableLabel();
}

// A replay builds the level again: what this run showed and listened to must go with it.
void TutorialLevelSpecialBehaviour::OnLevelUnloaded() {
    Unload();
}

void TutorialLevelSpecialBehaviour::SetPauseButtonShown(bool shown) const {
    const UIGame* game = gameUI.Get();
    // Without a game page or a pause button there is nothing to switch, and the call passes
    // quietly.
    if (Engine::Button* pause = game ? game->PauseButton() : nullptr) {
        pause->gameObject()->SetActive(shown);
    }
}

}  // namespace Lumaris::Ironpact
