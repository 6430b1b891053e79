/*
 * Runs the level-complete page: it fades in the background and content, counts up money and
 * experience, and deals a panel for each different weapon card. SetData stores the results first,
 * and PlayShowAnimation resets the page and queues all its tweens in showTweens with their own
 * delays. A last delayed call, FinishOpening, makes the page usable. The tween callbacks hold
 * scene references instead of bare pointers, so they do nothing once their target is gone.
 * KillShowTweens ends the whole set before a new show, on hiding and on destruction.
 */
#include "progression/screens/UIComplete.h"

#include <algorithm>
#include <cmath>

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/util/Format.h"
#include "gameplay/cards/DroppedCardPanel.h"
#include "gameplay/game/GameController.h"
#include "gameplay/weapons/WeaponType.h"
#include "presentation/audio/AudioController.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/Overlay.h"
#include "presentation/ui/UIController.h"

namespace Lumaris::Ironpact {
namespace {

void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (Engine::Text* own = label.Get()) {
        own->SetText(std::move(text));
    }
}

void SetAlpha(const Engine::Ref<Engine::CanvasGroup>& group, float alpha) {
    if (Engine::CanvasGroup* own = group.Get()) {
        own->SetAlpha(alpha);
    }
}

// First-seen order, each weapon once.
std::vector<int> DistinctInOrder(const std::vector<int>& cards) {
    // Cards 5, 2, 5 come out as 5, 2. Sorting or a set would lose the order in which they were
    // collected.
    std::vector<int> distinct;
    for (int card : cards) {
        if (std::find(distinct.begin(), distinct.end(), card) == distinct.end()) {
            distinct.push_back(card);
        }
    }
    return distinct;
}

}  // namespace

// Rounds to a whole number and pads it to two digits, with the sign kept outside the padding: 7
// becomes 07, -3 becomes -03 and 12 stays 12. Halves go to the even neighbour in the default
// rounding mode, so 2.5 gives 02.
std::string UIComplete::PlusText(float value) {
    const int rounded = static_cast<int>(std::nearbyint(value));
    const std::string digits = std::to_string(std::abs(rounded));
    // Appended piece by piece: GCC 12 at -O3 warns falsely on a literal added in front of a string.
    std::string text = rounded < 0 ? "-" : "";
    text += digits.size() < 2 ? "0" : "";
    text += digits;
    return Engine::Format(PLUS_TEXT, text);
}

void UIComplete::Init() {
    // Without a card prefab the pool stays null, and DealCards then treats every level as one
    // without cards.
    if (const Engine::ObjectTemplate* card = dropCardPrefab.Get()) {
        Engine::RectTransform* container = cardsContainerTransform.Get();
        cardsUIPool =
            std::make_unique<Pool>(card, card->name(), container ? container->transform() : transform());
    }
    if (Engine::Button* button = continueButton.Get()) {
        button->onClick.Add([this] { OnContinueButtonClicked(); });
    }
}

void UIComplete::OnDestroy() {
    // The tweens go first because they work on cards from the pool. The pool is then handed to the
    // manager while it is still alive, and freed last.
    KillShowTweens();
    if (cardsUIPool) {
        PoolManager::DestroyPool(cardsUIPool.get());
        cardsUIPool.reset();
    }
}

void UIComplete::SetData(int world, int level, int money, int experience, std::vector<int> cards) {
    currentWorld = world;
    currentLevel = level;
    collectedMoney = money;
    collectedExperience = experience;
    collectedCards = std::move(cards);
}

void UIComplete::UpdateExperienceLabel(int experienceGained) {
    // Writes the bare number, without the plus format or padding of the count-up. A count-up still
    // running would write over it.
    SetLabel(experienceGainedText, std::to_string(experienceGained));
}

void UIComplete::KillShowTweens() {
    for (const TweenCaseHandle& tween : showTweens) {
        tween.KillActive();
    }
    showTweens.clear();
}

void UIComplete::PlayShowAnimation() {
    KillShowTweens();
    dotsBackground.ApplyParams();
    if (cardsUIPool) {
        // Last time's cards go back before DealCards draws new ones, so old panels do not stay in
        // the row.
        cardsUIPool->ReturnToPoolEverything(false);
    }
    shownCards.clear();
    if (Engine::Button* button = continueButton.Get()) {
        // The button stays dead until FinishOpening, so the page cannot be left halfway through
        // its animation.
        button->SetInteractable(false);
    }
    if (Engine::RectTransform* panel = panelRectTransform.Get()) {
        panel->SetSizeDelta(PANEL_SIZE_NO_CARDS);
    }
    Engine::Ref<BackgroundUI> background = dotsBackground.backgroundImage;
    if (BackgroundUI* image = background.Get()) {
        // Only the alpha is animated here; the dots get their colours from the material set by
        // ApplyParams.
        image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    SetAlpha(panelContentCanvasGroup, 0.0f);
    SetLabel(levelText, Engine::Format(LEVEL_TEXT, currentWorld, currentLevel));

    showTweens.push_back(Tween::DoFloat(0.0f, 1.0f, BACKGROUND_FADE, [background](float alpha) {
        if (BackgroundUI* image = background.Get()) {
            image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }));
    Engine::Ref<Engine::CanvasGroup> content = panelContentCanvasGroup;
    showTweens.push_back(Tween::DoFloat(
        0.0f, 1.0f, CONTENT_FADE, [content](float alpha) { SetAlpha(content, alpha); }, CONTENT_FADE_DELAY));
    CountUp(moneyGainedText, collectedMoney, MONEY_COUNT_DELAY);
    CountUp(experienceGainedText, collectedExperience, EXPERIENCE_COUNT_DELAY);

    // Deals the cards now, as this also queues their tweens; only the returned delay is needed for
    // the closing call.
    const float openDelay = DealCards();
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    Engine::Ref<UIComplete> self = this;
    showTweens.push_back(Tween::DelayedCall(openDelay, [self] {
        if (UIComplete* live = self.Get()) {
            live->FinishOpening();
        }
    }));
}

void UIComplete::CountUp(const Engine::Ref<Engine::Text>& label, int target, float delay) {
    // Shown during the delay, before the tween writes its first value.
    SetLabel(label, "0");
    showTweens.push_back(Tween::DoFloat(
        0.0f, static_cast<float>(target), COUNT_DURATION,
        [label](float value) { SetLabel(label, PlusText(value)); }, delay));
}

// The open delay: longer when card panels fade in.
float UIComplete::DealCards() {
    // Leaves the panel at the small size set by PlayShowAnimation.
    if (collectedCards.empty() || !cardsUIPool) {
        return OPEN_DELAY_NO_CARDS;
    }
    const std::vector<int> weapons = DistinctInOrder(collectedCards);
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        Engine::GameObject* object = cardsUIPool->GetPooledObject();
        auto* card = object ? object->GetComponent<DroppedCardPanel>() : nullptr;
        if (!card) {
            // A skipped card still uses up its place in the timing, because the delay below
            // follows the index.
            continue;
        }
        object->SetActive(true);
        card->Initialise(static_cast<WeaponType>(weapons[i]));
        shownCards.emplace_back(object);
        Engine::Ref<DroppedCardPanel> cardRef = card;
        Engine::Ref<Engine::CanvasGroup> group = card->CanvasGroup();
        // Hidden at once, so the card does not show at full strength while it waits for its turn.
        SetAlpha(group, 0.0f);
        // Cards appear one after another: the first waits FIRST_CARD_DELAY, and the third waits
        // two steps longer.
        const float delay = FIRST_CARD_DELAY + static_cast<float>(i) * CARD_DELAY_STEP;
        showTweens.push_back(
            Tween::DoFloat(
                0.0f, 1.0f, CARD_FADE, [group](float alpha) { SetAlpha(group, alpha); }, delay)
                .OnComplete([cardRef] {
                    if (DroppedCardPanel* live = cardRef.Get()) {
                        live->OnDisplayed();
                    }
                }));
    }
    Engine::Ref<Engine::RectTransform> panel = panelRectTransform;
    showTweens.push_back(Tween::DoFloat(0.0f, 1.0f, PANEL_GROW, [panel](float t) {
                             if (Engine::RectTransform* own = panel.Get()) {
                                 // Blends from the small to the large size. BackOut takes t above
                                 // 1 for a moment, so the panel swells past its final size and
                                 // comes back.
                                 own->SetSizeDelta(PANEL_SIZE_NO_CARDS +
                                                   (PANEL_SIZE_WITH_CARDS - PANEL_SIZE_NO_CARDS) * t);
                             }
                         }).SetEasing(Ease::Type::BackOut));
    // The same wait for any number of cards.
    return OPEN_DELAY_WITH_CARDS;
}

// The page counts as opened only from here, when the gamepad tag and the button come on together.
void UIComplete::FinishOpening() {
    UIController::OnPageOpened(this);
    UIGamepadButton::EnableTag(UIGamepadButtonTag::Complete);
    if (Engine::Button* button = continueButton.Get()) {
        button->SetInteractable(true);
    }
}

// The raycaster goes off with the first tap, so a second one reaches nothing.
void UIComplete::OnContinueButtonClicked() {
    Engine::GraphicRaycaster* raycaster = GraphicRaycaster();
    if (!raycaster || !raycaster->enabled()) {
        return;
    }
    raycaster->SetEnabled(false);
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->buttonSound, 1.0f, 1.0f);
    }
    GameController::OnLevelCompleteClosed();
}

// The page is reported closed only from the overlay's callback, so it stays up until then.
void UIComplete::PlayHideAnimation() {
    KillShowTweens();
    Engine::Ref<UIComplete> self = this;
    Overlay::Show(OVERLAY_DURATION, [self] {
        if (UIComplete* live = self.Get()) {
            UIController::OnPageClosed(live);
        }
        // Outside the check on purpose: the overlay has to lift even when the page is already
        // gone, or it would go on covering the screen.
        Overlay::Hide(OVERLAY_DURATION, nullptr);
    });
}

}  // namespace Lumaris::Ironpact
