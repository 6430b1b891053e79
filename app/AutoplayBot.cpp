/*
 * Drives the game frame by frame through virtual input: each update first lets go of the previous
 * tap, then either answers the page or ad on screen or, when none claims the frame, steers the
 * character through the room. The page handlers press buttons through Tap, which holds the shared
 * timing state, and return true to keep the character from walking in that frame. Kills, deaths,
 * completed levels, new rooms and shopper steps reset one progress timer. The run ends through
 * Finish, either when that timer runs out or when the requested number of levels is done.
 */
#include "app/AutoplayBot.h"

#include <cstdio>
#include <typeinfo>

#include "app/ScreenTap.h"
#include "enemies/IEnemyBehavior.h"
#include "enemies/units/IHealth.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/game/GameController.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelController.h"
#include "presentation/ui/UIController.h"
#include "progression/currency/CurrencyController.h"
#include "progression/screens/UICharacterSuggestion.h"
#include "progression/screens/UIComplete.h"
#include "progression/screens/UIGameOver.h"
#include "progression/screens/UIMainMenu.h"
#include "progression/tutorial/TutorialCanvasController.h"
#include "progression/upgradepages/CharacterPanelUI.h"
#include "progression/upgradepages/UICharactersPanel.h"
#include "progression/upgradepages/UIWeaponPage.h"
#include "progression/upgradepages/WeaponPanelUI.h"
#include "services/ads/AdDummyController.h"
#include "services/ads/AdsManager.h"
#include "services/rewards/RewardedVideoButton.h"

namespace Lumaris::Ironpact {
namespace {

// Compares the exact type, so a page class derived from Page does not match; that comparison is
// also what makes the static_cast valid. The first match in the list wins, and null means no such
// page is up.
template <typename Page>
Page* DisplayedPage() {
    for (const Engine::Ref<UIPage>& ref : UIController::Pages()) {
        UIPage* page = ref.Get();
        if (page && page->IsPageDisplayed() && page->gameObject()->activeInHierarchy() &&
            typeid(*page) == typeid(Page)) {
            return static_cast<Page*>(page);
        }
    }
    return nullptr;
}

bool IsShown(const Engine::Ref<Engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

int Coins() {
    return CurrencyController::IsInitialized() ? CurrencyController::Get(CurrencyType::Coins) : 0;
}

// World, level and room in one number, to see when the room in play changes.
int RoomKey() {
    // World 1, level 2, room 3 gives (1 * 100 + 2) * 100 + 3 = 10203. Keys stay distinct while
    // level and room indices are below 100.
    return (LevelSystem::ActiveRoom::CurrentWorldIndex() * 100 +
            LevelSystem::ActiveRoom::CurrentLevelIndex()) *
               100 +
           LevelSystem::LevelController::CurrentRoomIndex();
}

// The health the room's living enemies have left: wearing it down is progress too, since a boss takes
// longer than a minute to kill with a weak gun.
float EnemyHealthLeft() {
    float total = 0.0f;
    for (const IEnemyBehavior* enemy : LevelSystem::ActiveRoom::GetAliveEnemies()) {
        // An enemy that does not also implement IHealth adds nothing to the total.
        if (const auto* health = dynamic_cast<const IHealth*>(enemy)) {
            total += health->CurrentHealth();
        }
    }
    return total;
}

}  // namespace

void AutoplayBot::Start(std::optional<int> levels, Pages pages, bool buyUpgrades) {
    Engine::GameObject* object = Engine::GameObject::Create("Autoplay Bot");
    Engine::DontDestroyOnLoad(object);
    auto* bot = object->AddComponent<AutoplayBot>();
    bot->levelsToPlay = levels;
    bot->pagesAnswered = pages;
    bot->buysUpgrades = buyUpgrades;
    // Paired with the Remove in OnDestroy, without which the event would go on calling a destroyed
    // bot.
    IEnemyBehavior::OnDiedEvent.Add(bot, &AutoplayBot::OnEnemyDied);
}

void AutoplayBot::OnDestroy() {
    IEnemyBehavior::OnDiedEvent.Remove(this, &AutoplayBot::OnEnemyDied);
}

void AutoplayBot::OnEnemyDied(IEnemyBehavior* /*enemy*/) {
    ++kills;
    MarkProgress();
}

void AutoplayBot::Update() {
    // Once Finish has run, further updates must not tap, count or finish a second time.
    if (finished) {
        return;
    }
    // Comes before anything that can tap, so a press made in one update is released at the start
    // of the next and two presses never overlap.
    ReleaseTap();
    // Sampled before the pages are answered, so the hit that killed the character is in the record
    // before a death or a completed level is handled.
    levelRecord.SampleHealth(ICharacterBehaviour::Live());
    // Unscaled time keeps the tap pauses running while a page has the game's time scale at zero.
    sinceTap += Engine::Time::unscaledDeltaTime;
    sinceScreenShown += Engine::Time::unscaledDeltaTime;
    if (AnswerScreens()) {
        steering.Release();
    } else {
        PlayRoom();
    }
    // The shopper exposes only a running count, so a new step shows as a difference from the count
    // last seen.
    if (shopper.StepsTaken() != shopperSteps) {
        shopperSteps = shopper.StepsTaken();
        MarkProgress();
    }
    WatchProgress();
}

bool AutoplayBot::AnswerScreens() {
    const bool answered = AnswerTopScreen();
    if (!answered) {
        // With no page up the button is forgotten, so the same button has to wait out the full
        // pause when it appears again.
        shownButton = nullptr;
    }
    return answered;
}

bool AutoplayBot::AnswerTopScreen() {
    // Ads are checked first because they cover the pages. Returning here also leaves both answered
    // flags as they are, so an ad over the complete page does not make the same level count twice.
    if (AnswerAds()) {
        return true;
    }
    if (UIGameOver* gameOver = DisplayedPage<UIGameOver>()) {
        const RewardedVideoButton* revive = gameOver->reviveButton.Get();
        OnGameOver(revive ? revive->Button() : nullptr, gameOver->continueButton.Get());
        return true;
    }
    // Reached only when the game over page is gone, which arms the flag for the next death;
    // completeAnswered is cleared below in the same way.
    gameOverAnswered = false;
    if (UIComplete* complete = DisplayedPage<UIComplete>()) {
        OnLevelComplete();
        // The level is counted in either mode, but the button is left alone when a script answers
        // this page or when the count has just ended the run.
        if (!finished && pagesAnswered == Pages::All) {
            Tap(complete->continueButton.Get());
        }
        return true;
    }
    completeAnswered = false;
    if (UICharacterSuggestion* suggestion = DisplayedPage<UICharacterSuggestion>()) {
        Tap(suggestion->continueButton.Get());
        return true;
    }
    if (pagesAnswered == Pages::All && AnswerTutorial()) {
        return true;
    }
    if (buysUpgrades && shopper.AnswerUpgradePages([this](Engine::Button* button) { return Tap(button); },
                                                   Engine::Time::unscaledDeltaTime)) {
        return true;
    }
    if (UIMainMenu* menu = DisplayedPage<UIMainMenu>()) {
        return AnswerMainMenu(*menu);
    }
    // Tried after the main menu, so the back button is tapped only when no page handled above
    // claims the frame.
    return pagesAnswered == Pages::All && LeaveUpgradePage();
}

namespace {

// What a tutorial's lifted element asks to be tapped: a panel's buy button, or the element itself (a tab).
Engine::Button* LiftedTarget(const Engine::GameObject& lifted) {
    if (const auto* panel = lifted.GetComponent<CharacterPanelUI>()) {
        return panel->upgradesBuyButton.Get();
    }
    if (const auto* panel = lifted.GetComponent<WeaponPanelUI>()) {
        return panel->upgradesBuyButton.Get();
    }
    return lifted.GetComponent<Engine::Button>();
}

}  // namespace

// A tutorial's dim lets only its lifted element take taps: the bot follows it as a player would.
bool AutoplayBot::AnswerTutorial() {
    if (!TutorialCanvasController::IsActive()) {
        return false;
    }
    const Engine::RectTransform* lifted = TutorialCanvasController::ActiveTransformCase().rectTransform.Get();
    if (!lifted) {
        return false;
    }
    // The frame is claimed even if the tap is refused or there is no button: the bot waits instead
    // of walking or trying buttons under the dim.
    Tap(LiftedTarget(*lifted->gameObject()));
    return true;
}

// A bot that buys nothing only passes through an upgrade page (a tutorial may have led it there).
bool AutoplayBot::LeaveUpgradePage() {
    if (const UICharactersPanel* page = DisplayedPage<UICharactersPanel>()) {
        Tap(page->backButton.Get());
        return true;
    }
    if (const UIWeaponPage* page = DisplayedPage<UIWeaponPage>()) {
        Tap(page->backButton.Get());
        return true;
    }
    return false;
}

// Shops first when it buys upgrades, then plays.
bool AutoplayBot::AnswerMainMenu(UIMainMenu& menu) {
    if (pagesAnswered != Pages::All) {
        // Claims the frame without tapping, so the character stays still while the script works
        // the menu.
        return true;
    }
    const auto tap = [this](Engine::Button* button) { return Tap(button); };
    // The play button is tapped only once the shopper has nothing left to do on the menu and
    // returns false.
    if (!buysUpgrades || !shopper.AnswerMainMenu(menu, tap, Engine::Time::unscaledDeltaTime)) {
        Tap(menu.tapToPlayButton.Get());
    }
    return true;
}

// The stand-in ads take the whole screen: close an interstitial, and take a rewarded video's reward.
bool AutoplayBot::AnswerAds() {
    const AdDummyController* ads = AdDummyController::Instance();
    if (!ads) {
        return false;
    }
    if (IsShown(ads->interstitialObject)) {
        Tap(ads->interstitialCloseButton.Get());
        return true;
    }
    if (IsShown(ads->rewardedVideoObject)) {
        Tap(ads->rewardedVideoRewardButton.Get());
        return true;
    }
    return false;
}

void AutoplayBot::OnLevelComplete() {
    // Called on every frame the page is displayed; the flag limits the counting and printing to
    // the first of them.
    if (completeAnswered) {
        return;
    }
    completeAnswered = true;
    shopper.OnLevelComplete();
    ++levelsCompleted;
    MarkProgress();
    PrintProgress("level complete");
    std::printf(
        "%s\n",
        BotLevelRecord::Line(levelRecord.Finish(levelsCompleted, Engine::Time::time, Coins())).c_str());
    std::fflush(stdout);
    // Checked after the increment: with a target of 3 the third completion gives 3 >= 3 and ends
    // the run with exit code 0. Without a target this never ends it.
    if (levelsToPlay && levelsCompleted >= *levelsToPlay) {
        Finish(0, "done");
    }
}

// Revives when it can pay (a video, or coins enough for the price), else replays the level.
void AutoplayBot::OnGameOver(Engine::Button* revive, Engine::Button* replay) {
    // The death is counted once per showing of the page, while the choice of button below is made
    // again each frame until a tap goes through.
    if (!gameOverAnswered) {
        gameOverAnswered = true;
        ++deaths;
        levelRecord.OnDeath();
        MarkProgress();
        PrintProgress("died");
    }
    const AdsSettings* ads = AdsManager::Settings();
    const LevelSystem::GameSettings* settings = GameController::Settings();
    const bool paysWithVideo = ads && ads->rewardedVideoType != AdProvider::Disable;
    const bool canPay = paysWithVideo || (settings && settings->RevivePrice().EnoughMoneyOnBalance());
    // A revive counts only when the tap was really made and the revive button was the one chosen.
    if (Tap(canPay ? revive : replay) && canPay) {
        ++revives;
    }
}

bool AutoplayBot::Tap(Engine::Button* button) {
    // Asking for a different button restarts its pause. A button first asked for now is refused
    // until 0.5 s have been added up, even if the last tap was long ago.
    if (button != shownButton) {
        shownButton = button;
        sinceScreenShown = 0.0f;
    }
    if (!button || sinceScreenShown < TAP_PAUSE_SECONDS || sinceTap < TAP_PAUSE_SECONDS ||
        !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) {
        return false;
    }
    const auto* rect = button->gameObject()->GetComponent<Engine::RectTransform>();
    if (!rect) {
        return false;
    }
    // Movement input is let go before the pointer goes down, so steering and the tap do not use
    // the input at the same time.
    steering.Release();
    tapPoint = ScreenTap::Centre(*rect);
    Engine::VirtualInput::PointerMove(tapPoint);
    Engine::VirtualInput::PointerDown(tapPoint);
    // tapPoint and tapHeld carry the press over to ReleaseTap, which lifts the pointer at the same
    // spot.
    tapHeld = true;
    sinceTap = 0.0f;
    return true;
}

void AutoplayBot::ReleaseTap() {
    if (tapHeld) {
        Engine::VirtualInput::PointerUp(tapPoint);
        tapHeld = false;
    }
}

void AutoplayBot::PlayRoom() {
    const ICharacterBehaviour* character = ICharacterBehaviour::Live();
    if (!character || character->IsDead() || !LevelSystem::LevelController::IsGameplayActive() ||
        !character->CharacterTransform()) {
        steering.Release();
        return;
    }
    // roomKey starts at -1, so the first room counts as a change too. The room player is reset
    // because its timers and target belong to the room just left.
    if (const int key = RoomKey(); key != roomKey) {
        roomKey = key;
        roomPlayer.Reset();
        levelRecord.OnRoomEntered(LevelSystem::ActiveRoom::CurrentWorldIndex(),
                                  LevelSystem::ActiveRoom::CurrentLevelIndex(), Engine::Time::time, Coins());
        lowestGoalDistance = 0.0f;
        MarkProgress();
        PrintProgress("room");
    }
    const Engine::Vector3 direction = roomPlayer.Direction(*character, Engine::Time::deltaTime);
    steering.Steer(character->CharacterTransform()->position(), direction);
}

// Progress is a kill, damage dealt, a new room, a death, a completed level, an upgrade bought or the
// character getting nearer to where it walks.
void AutoplayBot::WatchProgress() {
    const float healthLeft = EnemyHealthLeft();
    // Only a drop since the previous frame counts. When new enemies raise the total, it simply
    // becomes the next frame's baseline.
    if (healthLeft < enemyHealthLeft) {
        sinceProgress = 0.0f;
    }
    enemyHealthLeft = healthLeft;
    const float goal = roomPlayer.GoalDistance();
    // Zero means no distance has been noted yet, so the first positive goal is taken as it is.
    // After that it must shrink by more than 0.5: from 8.0, 7.6 does not count but 7.4 does, so
    // jitter on the spot cannot hold off the stuck check.
    if (goal > 0.0f && (lowestGoalDistance == 0.0f || goal < lowestGoalDistance - 0.5f)) {
        lowestGoalDistance = goal;
        sinceProgress = 0.0f;
    }
    // Runs on every unfinished update, so time spent on pages counts towards the limit as well.
    sinceProgress += Engine::Time::unscaledDeltaTime;
    if (sinceProgress > STUCK_SECONDS) {
        Finish(STUCK_EXIT_CODE, "stuck: no progress for 60 s");
    }
}

void AutoplayBot::MarkProgress() {
    sinceProgress = 0.0f;
    // Forgets the best distance too, since the next goal may be farther away than the last one.
    lowestGoalDistance = 0.0f;
}

void AutoplayBot::PrintProgress(const std::string& event) const {
    const ICharacterBehaviour* character = ICharacterBehaviour::Live();
    std::printf(
        "[Bot] %s: world %d level %d room %d time %.1f health %d/%d kills %d coins %d\n", event.c_str(),
        LevelSystem::ActiveRoom::CurrentWorldIndex() + 1, LevelSystem::ActiveRoom::CurrentLevelIndex() + 1,
        LevelSystem::LevelController::CurrentRoomIndex() + 1, Engine::Time::time,
        character ? character->CurrentHealth() : 0, character ? character->MaxHealth() : 0, kills, Coins());
    // Flushed on each line so that a reader of redirected output sees it at once and it is not
    // lost if the process dies.
    std::fflush(stdout);
}

void AutoplayBot::Finish(int exitCode, const std::string& reason) {
    // Set before quitting, so an Update that still follows returns at once.
    finished = true;
    steering.Release();
    std::printf("[Bot] %s: levels %d kills %d deaths %d revives %d coins %d time %.1f\n", reason.c_str(),
                levelsCompleted, kills, deaths, revives, Coins(), Engine::Time::time);
    std::fflush(stdout);
    Engine::Application::SetExitCode(exitCode);
    Engine::Application::Quit();
}

}  // namespace Lumaris::Ironpact
