#include "progression/screens/UIGameOver.h"

#include "engine/util/Format.h"
#include "gameplay/game/GameController.h"
#include "gameplay/level/GameSettings.h"

namespace Lumaris::Ironpact {

void UIGameOver::Init() {
    OnClick(reviveButton, [this] { TryRevive(); });
    OnClick(continueButton, [this] { Replay(); });
}

void UIGameOver::PlayShowAnimation() {
    if (const LevelSystem::GameSettings* settings = GameController::Settings()) {
        SetLabel(reviveText, Engine::Format(REVIVE_TEXT, settings->RevivePrice().GetTextWithIcon()));
    }
    UISimplePage::PlayShowAnimation();
}

void UIGameOver::TryRevive() {
    const LevelSystem::GameSettings* settings = GameController::Settings();
    if (!settings || !settings->RevivePrice().EnoughMoneyOnBalance()) {
        Revive(false);
        return;
    }
    settings->RevivePrice().SubstractFromBalance();
    Revive(true);
}

void UIGameOver::Revive(bool success) {
    if (success) {
        GameController::OnRevive();
    } else {
        GameController::OnReplayLevel();
    }
}

void UIGameOver::Replay() {
    GameController::OnReplayLevel();
}

}  // namespace Lumaris::Ironpact
