#pragma once

#include <optional>
#include <string>

#include "app/BotLevelRecord.h"
#include "app/BotRoomPlayer.h"
#include "app/BotSteering.h"
#include "app/BotUpgradeShopper.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
}

namespace Lumaris::Ironpact {

class IEnemyBehavior;
class UIMainMenu;

// Plays the game unattended through the input a player has: the movement keys or the floating joystick
// in rooms and taps on the pages' buttons. It reads the game's state and changes nothing of it. It prints
// a progress line per room and per completed level on standard output and a summary at the end, and ends
// the run after `levels` completed levels (exit code 0) or after a minute of game time without progress
// (exit code 3). Each completed level also prints an "[Autoplay] level ..." line of what it cost.
class AutoplayBot : public Engine::Behaviour {
public:
    static constexpr int STUCK_EXIT_CODE = 3;
    static constexpr float STUCK_SECONDS = 60.0f;
    // A button is tapped once it has been up this long, and taps are as far apart: what a player's eye
    // needs, and no double taps.
    static constexpr float TAP_PAUSE_SECONDS = 0.5f;

    // Which pages the bot answers: all of them, or, beside an input script, all but the main menu and
    // the complete page, whose taps and shots the script times itself.
    enum class Pages { All, LeaveMenuAndCompleteToScript };

    // Starts the bot on an object of its own that outlives scene loads; without `levels` it plays on. With
    // `buyUpgrades` it spends its coins on the upgrade pages on the main menu before each level.
    static void Start(std::optional<int> levels, Pages pages = Pages::All, bool buyUpgrades = false);

    void Update() override;
    void OnDestroy() override;

private:
    void OnEnemyDied(IEnemyBehavior* enemy);

    // True while a page or an ad has the screen (the bot answers it instead of walking).
    bool AnswerScreens();
    bool AnswerTopScreen();
    bool AnswerAds();
    bool AnswerMainMenu(UIMainMenu& menu);
    bool AnswerTutorial();
    bool LeaveUpgradePage();
    void OnLevelComplete();
    void OnGameOver(Engine::Button* revive, Engine::Button* replay);
    // False when the button is not there yet or a tap was just made.
    bool Tap(Engine::Button* button);
    void ReleaseTap();
    void PlayRoom();

    void WatchProgress();
    void MarkProgress();
    void PrintProgress(const std::string& event) const;
    void Finish(int exitCode, const std::string& reason);

    BotSteering steering;
    BotRoomPlayer roomPlayer;
    BotLevelRecord levelRecord;
    BotUpgradeShopper shopper;
    bool buysUpgrades = false;
    int shopperSteps = 0;
    std::optional<int> levelsToPlay;
    Pages pagesAnswered = Pages::All;
    int levelsCompleted = 0;
    int kills = 0;
    int deaths = 0;
    int revives = 0;
    int roomKey = -1;
    float lowestGoalDistance = 0.0f;
    float enemyHealthLeft = 0.0f;
    float sinceProgress = 0.0f;
    float sinceTap = 0.0f;
    // The button last asked for, and how long it has been up.
    const Engine::Button* shownButton = nullptr;
    float sinceScreenShown = 0.0f;
    bool tapHeld = false;
    bool completeAnswered = false;
    bool gameOverAnswered = false;
    bool finished = false;
    Engine::Vector2 tapPoint{0.0f};
};

}  // namespace Lumaris::Ironpact
