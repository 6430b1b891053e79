/*
 * Drives the game without input by polling its state each frame. While gameplay is active,
 * WhilePlaying either kills enemies at intervals or lets the character die; otherwise Update
 * answers whichever page is displayed and falls back to OnMenu. One timer serves the page, menu
 * and kill delays, so each action resets it.
 */
#include "gameplay/testscene/GameTestScript.h"

#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"
#include "gameplay/game/GameController.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "gameplay/testscene/StandInEnemy.h"
#include "presentation/ui/UIController.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"

namespace Lumaris::Ironpact {

void GameTestScript::Update() {
    timer += Engine::Time::deltaTime;
    if (LevelSystem::LevelController::IsGameplayActive()) {
        WhilePlaying();
        return;
    }
    auto* complete = UIController::GetPage<UIComplete>();
    auto* gameOver = UIController::GetPage<UIGameOver>();
    auto* suggestion = UIController::GetPage<UICharacterSuggestion>();
    // Each page is answered `pageDelay` after it appeared, as a player would.
    const UIPage* shown = nullptr;
    // If several pages are displayed the last in the list wins, so the suggestion takes
    // precedence, as it does in the branches below.
    for (const UIPage* page : {static_cast<const UIPage*>(complete), static_cast<const UIPage*>(gameOver),
                               static_cast<const UIPage*>(suggestion)}) {
        if (page && page->IsPageDisplayed()) {
            shown = page;
        }
    }
    // A change to no page counts too, so the menu's delay starts when the last page closes.
    if (shown != lastShownPage) {
        lastShownPage = shown;
        timer = 0.0f;
    }
    if (suggestion && suggestion->IsPageDisplayed() && timer >= pageDelay) {
        timer = 0.0f;
        Engine::Debug::Log("[Game Test] Continue past the character suggestion");
        UIController::HidePage<UICharacterSuggestion>();
    } else if (complete && complete->IsPageDisplayed() && timer >= pageDelay) {
        timer = 0.0f;
        Engine::Debug::Log("[Game Test] Continue");
        GameController::OnLevelCompleteClosed();
    } else if (gameOver && gameOver->IsPageDisplayed() && timer >= pageDelay) {
        timer = 0.0f;
        Engine::Debug::Log("[Game Test] Replay " + LevelSystem::LevelController::GetCurrentAreaText());
        gameOver->Replay();
    } else {
        OnMenu();
    }
}

void GameTestScript::OnMenu() {
    auto* menu = UIController::GetPage<UIMainMenu>();
    // Limits the levels started from the menu; replays from the game-over page aren't counted.
    // Once the limit is reached the script stays on the menu.
    if (!menu || !menu->IsPageDisplayed() || timer < playDelay || levelsStarted >= levelsToPlay) {
        return;
    }
    ++levelsStarted;
    timer = 0.0f;
    playTime = 0.0f;
    Engine::Debug::Log("[Game Test] Play " + LevelSystem::LevelController::GetCurrentAreaText());
    LevelSystem::LevelController::OnGameStarted(false);
}

void GameTestScript::WhilePlaying() {
    playTime += Engine::Time::deltaTime;
    auto* character = dynamic_cast<StandInCharacter*>(ICharacterBehaviour::Live());
    // The flag is never cleared, so the character is made to die only once, and a replay isn't cut
    // short.
    if (dieAfter > 0.0f && !died && playTime >= dieAfter && character) {
        died = true;
        Engine::Debug::Log("[Game Test] Die");
        character->Die();
        return;
    }
    // With dieAfter set no enemies are killed, neither before the death nor after it.
    if (dieAfter > 0.0f || timer < killInterval) {
        return;
    }
    // Reset even if no suitable enemy is found, so the next search waits a full interval.
    timer = 0.0f;
    for (IEnemyBehavior* enemy : LevelSystem::ActiveRoom::GetAliveEnemies()) {
        if (auto* standIn = dynamic_cast<StandInEnemy*>(enemy); standIn && standIn->IsInitialised()) {
            // One enemy per interval: with 0.4 s, three enemies take about 1.2 s.
            standIn->Die();
            return;
        }
    }
}

}  // namespace Lumaris::Ironpact
