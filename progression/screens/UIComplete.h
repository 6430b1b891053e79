#pragma once

#include <vector>

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "progression/screens/UISimplePage.h"

namespace Lumaris::Ironpact {

// The level-complete page: the level, what it paid and the continue button.
class UIComplete : public UISimplePage {
public:
    static constexpr const char* LEVEL_TEXT = "LEVEL {0}-{1}";
    static constexpr const char* PLUS_TEXT = "+{0}";

    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Text> moneyGainedText;
    Engine::Ref<Engine::Text> experienceGainedText;
    Engine::Ref<Engine::Text> cardsText;
    Engine::Ref<Engine::Button> continueButton;

    void Init() override;
    void SetData(int currentWorld, int currentLevel, int collectedMoney, int collectedExperience,
                 std::vector<int> collectedCards);
    void UpdateExperienceLabel(int experienceGained);
    void PlayShowAnimation() override;

    int CurrentWorld() const { return currentWorld; }
    int CurrentLevel() const { return currentLevel; }
    int CollectedMoney() const { return collectedMoney; }
    int CollectedExperience() const { return collectedExperience; }
    const std::vector<int>& CollectedCards() const { return collectedCards; }

private:
    int currentWorld = 0;
    int currentLevel = 0;
    int collectedMoney = 0;
    int collectedExperience = 0;
    std::vector<int> collectedCards;
    bool continuePressed = false;
};
IRONPACT_REFLECT(UIComplete, titleText, levelText, moneyGainedText, experienceGainedText, cardsText,
                 continueButton)

}  // namespace Lumaris::Ironpact
