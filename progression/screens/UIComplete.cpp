#include "progression/screens/UIComplete.h"

#include "engine/util/Format.h"
#include "gameplay/game/GameController.h"

namespace Lumaris::Ironpact {

void UIComplete::Init() {
    OnClick(continueButton, [this] {
        if (continuePressed || !IsPageDisplayed()) {
            return;
        }
        continuePressed = true;
        GameController::OnLevelCompleteClosed();
    });
}

void UIComplete::SetData(int world, int level, int money, int experience, std::vector<int> cards) {
    currentWorld = world;
    currentLevel = level;
    collectedMoney = money;
    collectedExperience = experience;
    collectedCards = std::move(cards);
}

void UIComplete::UpdateExperienceLabel(int experienceGained) {
    SetLabel(experienceGainedText, std::to_string(experienceGained));
}

void UIComplete::PlayShowAnimation() {
    continuePressed = false;
    SetLabel(levelText, Engine::Format(LEVEL_TEXT, currentWorld, currentLevel));
    SetLabel(moneyGainedText, Engine::Format(PLUS_TEXT, collectedMoney));
    SetLabel(experienceGainedText, Engine::Format(PLUS_TEXT, collectedExperience));
    SetLabel(cardsText,
             collectedCards.empty() ? std::string() : Engine::Format("CARDS {0}", collectedCards.size()));
    UISimplePage::PlayShowAnimation();
}

}  // namespace Lumaris::Ironpact
