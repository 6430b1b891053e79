/*
 * Declares the level-complete page: fixed sizes and timings, the widgets it drives, and the
 * results of one finished level. SetData is the entry point for those results, and the read-only
 * accessors expose them again. Private helpers split the show into counting, dealing cards and
 * finishing the opening, while the show's tween handles are kept together in one list.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UIPage.h"
#include "progression/screens/DotsBackground.h"

namespace Lumaris::Ironpact {

// The level-complete page: over gold dots, a white card with the level, the coins and experience it paid
// counting up from zero, a card panel for each weapon whose cards dropped, and a tap to continue that
// acts once.
class UIComplete : public UIPage {
public:
    static constexpr const char* LEVEL_TEXT = "LEVEL {0}-{1}";
    static constexpr const char* PLUS_TEXT = "+{0}";
    static constexpr Engine::Vector2 PANEL_SIZE_NO_CARDS{0.0f, 335.0f};
    // Both sizes have width 0, so they differ in height alone: the card layout is 815 - 335 = 480
    // taller.
    static constexpr Engine::Vector2 PANEL_SIZE_WITH_CARDS{0.0f, 815.0f};
    static constexpr float BACKGROUND_FADE = 0.1f;
    static constexpr float CONTENT_FADE_DELAY = 0.1f;
    static constexpr float CONTENT_FADE = 0.3f;
    static constexpr float COUNT_DURATION = 0.4f;
    static constexpr float MONEY_COUNT_DELAY = 0.2f;
    // This delay plus COUNT_DURATION is 0.3 + 0.4 = 0.7, the same figure as OPEN_DELAY_NO_CARDS.
    // Check the two against each other when retiming either one.
    static constexpr float EXPERIENCE_COUNT_DELAY = 0.3f;
    static constexpr float CARD_FADE = 0.5f;
    static constexpr float FIRST_CARD_DELAY = 0.45f;
    static constexpr float CARD_DELAY_STEP = 0.1f;
    static constexpr float PANEL_GROW = 0.4f;
    static constexpr float OPEN_DELAY_NO_CARDS = 0.7f;
    static constexpr float OPEN_DELAY_WITH_CARDS = 1.1f;
    static constexpr float OVERLAY_DURATION = 0.3f;

    DotsBackground dotsBackground;
    Engine::Ref<Engine::RectTransform> panelRectTransform;
    Engine::Ref<Engine::CanvasGroup> panelContentCanvasGroup;
    Engine::Ref<Engine::Text> levelText;
    Engine::RecordRef<Engine::ObjectTemplate> dropCardPrefab;
    Engine::Ref<Engine::RectTransform> cardsContainerTransform;
    Engine::Ref<Engine::Text> experienceGainedText;
    Engine::Ref<Engine::Text> moneyGainedText;
    Engine::Ref<Engine::Button> continueButton;

    void Init() override;
    void OnDestroy() override;
    // The card list comes by value, so a caller that no longer needs its vector can move it in.
    void SetData(int currentWorld, int currentLevel, int collectedMoney, int collectedExperience,
                 std::vector<int> collectedCards);
    void UpdateExperienceLabel(int experienceGained);
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnContinueButtonClicked();

    // "+05": rounded, at least two digits.
    static std::string PlusText(float value);

    int CurrentWorld() const { return currentWorld; }
    int CurrentLevel() const { return currentLevel; }
    int CollectedMoney() const { return collectedMoney; }
    int CollectedExperience() const { return collectedExperience; }
    // Returns a reference to the page's own vector. Copy it if it must outlast the page or the
    // next change of results.
    const std::vector<int>& CollectedCards() const { return collectedCards; }
    // The card panels dealt out for the last show, in order.
    const std::vector<Engine::Ref<Engine::GameObject>>& ShownCards() const { return shownCards; }

private:
    void CountUp(const Engine::Ref<Engine::Text>& label, int target, float delay);
    float DealCards();
    void FinishOpening();

    // The page owns the pool, while shownCards holds Ref handles to the panels and not the objects
    // themselves.
    std::unique_ptr<Pool> cardsUIPool;
    std::vector<Engine::Ref<Engine::GameObject>> shownCards;
    void KillShowTweens();

    std::vector<TweenCaseHandle> showTweens;
    // The results start at zero with an empty card list, which is what the accessors report until
    // something is stored.
    int currentWorld = 0;
    int currentLevel = 0;
    int collectedMoney = 0;
    int collectedExperience = 0;
    std::vector<int> collectedCards;
};
// The list names the public widget fields and leaves out the private run-time state.
IRONPACT_REFLECT(UIComplete, dotsBackground, panelRectTransform, panelContentCanvasGroup, levelText,
                 dropCardPrefab, cardsContainerTransform, experienceGainedText, moneyGainedText,
                 continueButton)

}  // namespace Lumaris::Ironpact
