/*
 * Moves the lesson on through two events, enemy deaths and the player's exit. Start points a line
 * at the enemy and listens for deaths; that enemy's death turns the line to the exit and adds the
 * exit listener; leaving the room ends both and runs the callback. The listeners capture this, so
 * the destructor removes those still in place.
 */
#include "progression/tutorial/FirstLevelTutorialGuide.h"

#include "enemies/IEnemyBehavior.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/LevelController.h"
#include "progression/tutorial/NavigationArrowController.h"

namespace Lumaris::Ironpact {

using LevelSystem::ActiveRoom;
using LevelSystem::LevelController;

FirstLevelTutorialGuide::~FirstLevelTutorialGuide() {
    StopListening();
}

void FirstLevelTutorialGuide::Start(Engine::Transform* character, IEnemyBehavior* enemy,
                                    Engine::Transform* exit, TutorialLabelBehaviour* enemyLabel,
                                    std::function<void()> onLeft) {
    // A restart would otherwise overwrite the listener ids and leave the old listeners with no way
    // to remove them.
    StopListening();
    characterTransform = character;
    exitTransform = exit;
    enemyBehavior = enemy;
    isEnemyKilled = false;
    label = enemyLabel;
    onPlayerLeft = std::move(onLeft);
    LevelController::EnableManualExitActivation();
    Engine::Transform* enemyTransform = enemy->EnemyTransform();
    arrowCase = NavigationArrowController::RegisterLineArrow(character, enemyTransform->position());
    if (arrowCase) {
        arrowCase->FixArrowToTarget(enemyTransform);
    }
    deathListener = IEnemyBehavior::OnDiedEvent.Add([this](IEnemyBehavior* dead) { OnEnemyDied(dead); });
}

void FirstLevelTutorialGuide::OnEnemyDied(IEnemyBehavior* enemy) {
    // Handles deaths after the tutorial enemy's. With three enemies and the tutorial's killed
    // first, the other two deaths come through here, and the last one ends the listening.
    if (isEnemyKilled) {
        OpenExitsOnceRoomIsCleared();
        return;
    }
    if (enemy != enemyBehavior) {
        return;
    }
    isEnemyKilled = true;
    // The pointer may not outlive the enemy; the flag above keeps later deaths from reaching the
    // comparison.
    enemyBehavior = nullptr;
    DisableArrow();
    DisableLabel();
    // Without an exit transform there is no second line, but the exit listener below is still
    // added, so the lesson can end.
    if (Engine::Transform* exit = exitTransform.Get()) {
        arrowCase = NavigationArrowController::RegisterLineArrow(characterTransform.Get(), exit->position());
    }
    OpenExitsOnceRoomIsCleared();
    exitListener = LevelController::OnPlayerExitLevelEvent.Add([this] { OnPlayerExit(); });
}

void FirstLevelTutorialGuide::OpenExitsOnceRoomIsCleared() {
    LevelController::ActivateExit();
    if (ActiveRoom::AreAllEnemiesDead()) {
        StopListeningToDeaths();
    }
}

void FirstLevelTutorialGuide::OnPlayerExit() {
    StopListening();
    DisableArrow();
    // Called last, when the listeners and the line are already gone.
    if (onPlayerLeft) {
        onPlayerLeft();
    }
}

void FirstLevelTutorialGuide::StopListeningToDeaths() {
    // Ids of 0 and up are live subscriptions and -1 means none, so repeated calls do nothing.
    if (deathListener >= 0) {
        IEnemyBehavior::OnDiedEvent.Remove(deathListener);
        deathListener = -1;
    }
}

void FirstLevelTutorialGuide::StopListening() {
    StopListeningToDeaths();
    if (exitListener >= 0) {
        LevelController::OnPlayerExitLevelEvent.Remove(exitListener);
        exitListener = -1;
    }
}

void FirstLevelTutorialGuide::DisableArrow() {
    if (arrowCase) {
        arrowCase->DisableArrow();
        // Letting go of the case makes a second call a no-op and frees the slot for the next line.
        arrowCase.reset();
    }
}

void FirstLevelTutorialGuide::DisableLabel() {
    if (TutorialLabelBehaviour* shown = label.Get()) {
        shown->Disable();
    }
    label = nullptr;
}

}  // namespace Lumaris::Ironpact
