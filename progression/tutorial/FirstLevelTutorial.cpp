/*
 * Runs the first level's lesson from a scene object and leaves the steps to its guide. Initialise
 * fetches the save record, StartTutorial picks the first enemy of the active room and starts the
 * guide, and Unload stops the guide's listeners and arrow.
 */
#include "progression/tutorial/FirstLevelTutorial.h"

#include "enemies/IEnemyBehavior.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/LevelController.h"

namespace Lumaris::Ironpact {

void FirstLevelTutorial::Initialise() {
    if (isInitialised) {
        return;
    }
    isInitialised = true;
    saveData = TutorialBaseSave::Fetch(tutorialId);
}

void FirstLevelTutorial::StartTutorial() {
    if (saveData) {
        saveData->isActive = true;
    }
    characterBehaviour = ICharacterBehaviour::Live();
    if (isCompleted || !characterBehaviour) {
        return;
    }
    const std::vector<IEnemyBehavior*> enemies = LevelSystem::ActiveRoom::Enemies();
    // front() needs at least one enemy, so an empty room starts no lesson.
    if (enemies.empty()) {
        return;
    }
    IEnemyBehavior* enemy = enemies.front();
    TutorialLabelBehaviour* label = tutorialLabelBehaviour.Get();
    if (label) {
        label->Activate(FirstLevelTutorialGuide::LABEL_TEXT, enemy->EnemyTransform(), LABEL_OFFSET);
    }
    // The lambda may capture this because the guide is a member, and its destructor removes the
    // listeners that lead to the call.
    guide.Start(characterBehaviour->CharacterTransform(), enemy, finishPointTransform.Get(), label,
                [this] { isCompleted = true; });
}

void FirstLevelTutorial::FinishTutorial() {
    if (saveData) {
        saveData->isFinished = true;
    }
}

void FirstLevelTutorial::Unload() {
    guide.StopListening();
    guide.DisableArrow();
}

void FirstLevelTutorial::ForceGameStart() {
    LevelSystem::LevelController::OnGameStarted(true);
}

}  // namespace Lumaris::Ironpact
