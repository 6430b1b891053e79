/*
 * Draws one character's entry and sells its upgrades. Initialise binds the panel to its character
 * and page, draws the locked or unlocked look and hooks up the two buttons; after that, clicks and
 * OnPanelOpened redraw it from the character's current state. A purchase subtracts the price,
 * upgrades the character, passes the result to the live player if that character is selected, and
 * animates the new dot. The selected panel is shared through a static reference, so Select clears
 * the previous one first. A newly unlocked character gets its unlocked look only when the page
 * plays the queued reveal.
 */
#include "progression/upgradepages/CharacterPanelUI.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "core/extensions/CoreExtensions.h"
#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/characters/IPlayerCharacter.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/tween/GraphicTweenCases.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyHelper.h"
#include "progression/upgradepages/UICharactersPanel.h"
#include "progression/upgradepages/UIGeneralPowerIndicator.h"

namespace Lumaris::Ironpact {
namespace {

// The letter goes through unsigned char because std::toupper is undefined for most negative
// values, which a plain char can hold. It works byte by byte, so a letter stored in several bytes
// is not converted as a whole.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    return text;
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// Gives null for an index outside the list: with three stages, 0 to 2 give a stage while -1 and 3
// give null. The sign is tested before the cast, so a negative index is not turned into a huge
// one.
const CharacterStageData* StageAt(const Character& character, int index) {
    const auto& stages = character.Stages();
    return index >= 0 && index < static_cast<int>(stages.size()) ? &stages[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

}  // namespace

// Meant to be called once per panel, as each call adds the click handlers. Without a character it
// stops before that point, so clicks on such a panel do nothing.
void CharacterPanelUI::Initialise(Character* shown, UICharactersPanel* page) {
    character = shown;
    charactersPanel = page;
    panelRectTransform = GetComponent<Engine::RectTransform>();
    gamepadButton = upgradesBuyButton ? upgradesBuyButton->GetComponent<UIGamepadButton>() : nullptr;
    if (!character) {
        return;
    }
    if (const CharacterStageData* stage = character->GetCurrentStage()) {
        SetPreview(stage->PreviewSprite(), Engine::Color::white);
    }
    AddStageStars();
    if (character->IsUnlocked()) {
        SetText(titleText, UpperCase(character->Name()));
        storedIsLocked = false;
        // Restores the selection before the redraw below, which gives the buy button focus only if
        // this panel is already the shared selected one.
        if (character->IsSelected()) {
            Select();
        }
        ShowUnlockedState();
        RedrawUpgradeElements();
        RedrawPower();
    } else {
        SetText(titleText, LOCKED_NAME);
        storedIsLocked = true;
        ShowLockedState();
        // Replaces the stage picture set above, so it has to come after it.
        SetPreview(character->LockedSprite(), lockedPreviewColor);
        SetRequiredLevel(character->RequiredLevel());
    }
    if (mainButton) {
        mainButton->onClick.Add(this, &CharacterPanelUI::OnSelectButtonClicked);
    }
    if (upgradesBuyButton) {
        upgradesBuyButton->onClick.Add(this, &CharacterPanelUI::OnUpgradeButtonClicked);
    }
}

// The dot tween's completion callback captures this, so it must not outlive the panel. The other
// two tweens act on the panel's picture and are stopped along with it.
void CharacterPanelUI::OnDestroy() {
    previewScaleCase.KillActive();
    previewColorCase.KillActive();
    dotColorCase.KillActive();
}

// A star on each dot whose upgrade evolves the character to its next stage.
void CharacterPanelUI::AddStageStars() {
    UICharactersPanel* page = charactersPanel.Get();
    const auto& upgrades = character->Upgrades();
    // Dot 0 stands for upgrades[1], as upgrades[0] is the state before any purchase. With five
    // upgrades dots 0 to 3 are examined, and a fifth dot would get no star.
    for (std::size_t dot = 0; dot < upgradesStatesImages.size() && page; ++dot) {
        Engine::Image* dotImage = upgradesStatesImages[dot].Get();
        if (!dotImage || dot + 1 >= upgrades.size() || !upgrades[dot + 1].ChangeStage()) {
            continue;
        }
        Engine::GameObject* star = page->GetStageStarObject();
        if (!star) {
            continue;
        }
        // Size and position are set after parenting, since both are relative to the dot.
        star->transform()->SetParent(dotImage->transform(), false);
        CoreExtensions::ResetLocal(star->transform());
        if (auto* rect = star->GetComponent<Engine::RectTransform>()) {
            rect->SetSizeDelta({STAGE_STAR_SIZE, STAGE_STAR_SIZE});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
        star->SetActive(true);
    }
}

void CharacterPanelUI::ShowUnlockedState() {
    SetActive(lockedStateObject, false);
    SetActive(upgradesStateObject, true);
    SetActive(powerObject, true);
}

// Only hides the unlocked parts; the locked object is turned on by SetRequiredLevel, which has the
// level to print.
void CharacterPanelUI::ShowLockedState() {
    SetActive(powerObject, false);
    SetActive(upgradesStateObject, false);
}

void CharacterPanelUI::SetRequiredLevel(int level) {
    SetActive(lockedStateObject, true);
    SetText(lockedStateText, std::to_string(level));
}

bool CharacterPanelUI::IsUnlocked() const {
    return character && character->IsUnlocked();
}

// True from the unlock until OnPanelOpened clears storedIsLocked.
bool CharacterPanelUI::IsNewCharacterOpened() const {
    return storedIsLocked && IsUnlocked();
}

// False for a locked character and when there is no next upgrade, whatever the currency held.
bool CharacterPanelUI::IsNextUpgradeCanBePurchased() const {
    const CharacterUpgrade* next = IsUnlocked() ? character->GetNextUpgrade() : nullptr;
    return next && CurrencyController::HasAmount(next->GetCurrencyType(), next->Price());
}

// Without a current upgrade the old text is left in place.
void CharacterPanelUI::RedrawPower() {
    const CharacterUpgrade* current = character ? character->GetCurrentUpgrade() : nullptr;
    if (current) {
        SetText(powerText, std::to_string(current->Stats().Power()));
    }
}

void CharacterPanelUI::RedrawUpgradeElements() {
    if (!character) {
        return;
    }
    const bool isMax = character->IsMaxUpgrade();
    const int level = character->GetCurrentUpgradeIndex();
    // Lights dots and does not dim them: at index 2 dots 0 and 1 take the active colour, at index
    // 0 none does. At the maximum all are lit, whatever their number.
    for (std::size_t dot = 0; dot < upgradesStatesImages.size(); ++dot) {
        Engine::Image* image = upgradesStatesImages[dot].Get();
        if (image && (isMax || static_cast<int>(dot) < level)) {
            image->SetColor(upgradeStateActiveColor);
        }
    }
    // A locked character is never bought up, so its buy button stays hidden.
    if (!IsUnlocked()) {
        SetActive(upgradesMaxObject, false);
        if (upgradesBuyButton) {
            upgradesBuyButton->gameObject()->SetActive(false);
        }
        SetBuyButtonFocus(false);
        return;
    }
    ShowMaxState(isMax);
    if (!isMax) {
        RedrawUpgradeButton();
    }
}

// The maximum label and the buy button exclude each other. Focus is only taken away here, because
// giving it depends on the price check in RedrawUpgradeButton.
void CharacterPanelUI::ShowMaxState(bool isMax) {
    SetActive(upgradesMaxObject, isMax);
    if (upgradesBuyButton) {
        upgradesBuyButton->gameObject()->SetActive(!isMax);
    }
    if (isMax) {
        SetBuyButtonFocus(false);
    }
}

void CharacterPanelUI::RedrawUpgradeButton() {
    const CharacterUpgrade* next = character ? character->GetNextUpgrade() : nullptr;
    if (!next) {
        return;
    }
    const bool affordable = CurrencyController::HasAmount(next->GetCurrencyType(), next->Price());
    if (Engine::Image* button = upgradesBuyButtonImage.Get()) {
        button->SetSprite(affordable ? upgradesBuyButtonActiveSprite : upgradesBuyButtonDisableSprite);
    }
    // Focus needs enough currency, selection and an unlocked character, while the sprite above
    // shows affordability alone. An unselected panel can therefore look buyable without holding
    // the gamepad focus.
    SetBuyButtonFocus(affordable && IsSelected() && IsUnlocked());
    // Until the currency controller is initialised the icon keeps its sprite, but the price and
    // caption below are still set.
    if (Engine::Image* icon = upgradesBuyCurrencyImage.Get(); icon && CurrencyController::IsInitialized()) {
        icon->SetSprite(
            Engine::SpriteAtlas::Find(CurrencyController::GetCurrency(next->GetCurrencyType()).Icon()));
    }
    SetText(upgradesBuyButtonText, CurrencyHelper::Format(next->Price()));
    SetText(upgradesText, next->ChangeStage() ? EVOLVE_TEXT : UPGRADE_TEXT);
}

void CharacterPanelUI::SetBuyButtonFocus(bool focus) const {
    if (UIGamepadButton* button = gamepadButton.Get()) {
        button->SetFocus(focus);
    }
}

// A click on a locked character makes the sound but selects nothing. An already selected one
// returns before the sound, which lets OnUpgradeButtonClicked call this without a check of its
// own.
void CharacterPanelUI::OnSelectButtonClicked() {
    if (UICharactersPanel::IsControlBlocked() || !character || character->IsSelected()) {
        return;
    }
    PlayButtonSound();
    if (IsUnlocked()) {
        Select();
    }
}

void CharacterPanelUI::Select() {
    // The previous panel can be this one. Unselecting comes before the selection image is switched
    // on, so in that case the image still ends up visible.
    if (CharacterPanelUI* previous = selectedCharacterPanelUI.Get()) {
        previous->Unselect();
    }
    if (Engine::Image* selection = selectionImage.Get()) {
        selection->gameObject()->SetActive(true);
    }
    // Set before RedrawUpgradeButton, whose focus test reads it through IsSelected.
    selectedCharacterPanelUI = this;
    UIGeneralPowerIndicator::UpdateText(false);
    RedrawUpgradeButton();
    if (character) {
        CharactersController::SelectCharacter(character->Type());
    }
}

void CharacterPanelUI::Unselect() {
    if (Engine::Image* selection = selectionImage.Get()) {
        selection->gameObject()->SetActive(false);
    }
    SetBuyButtonFocus(false);
}

// A click on buy also selects the character. With too little currency the selection still changes
// and the sound plays, but nothing is bought.
void CharacterPanelUI::OnUpgradeButtonClicked() {
    if (UICharactersPanel::IsControlBlocked() || !character || character->IsMaxUpgrade() || !IsUnlocked()) {
        return;
    }
    OnSelectButtonClicked();
    const CharacterUpgrade* next = character->GetNextUpgrade();
    if (next && CurrencyController::HasAmount(next->GetCurrencyType(), next->Price())) {
        isUpgradeAnimationPlaying = true;
        // The price is taken before UpgradeCharacter, while next still describes the upgrade being
        // bought.
        CurrencyController::Substract(next->GetCurrencyType(), next->Price());
        character->UpgradeCharacter();
        if (character->IsSelected()) {
            ApplyUpgradeToPlayer();
        }
        PlayUpgradeAnimation();
        RedrawUpgradeButton();
        RedrawPower();
        UIGeneralPowerIndicator::UpdateText(true);
    }
    PlayButtonSound();
}

// Runs after UpgradeCharacter, so the current upgrade is the one just bought.
void CharacterPanelUI::ApplyUpgradeToPlayer() {
    const CharacterUpgrade* upgrade = character->GetCurrentUpgrade();
    if (!upgrade) {
        return;
    }
    IPlayerCharacter* player = IPlayerCharacter::Live();
    if (upgrade->ChangeStage()) {
        PlayUpgradeAnimation(upgrade->StageIndex());
        const CharacterStageData* stage = StageAt(*character, upgrade->StageIndex());
        if (player && stage) {
            player->SetGraphics(stage->Prefab(), true, true);
        }
    }
    if (CharacterBehaviour* behaviour = CharacterBehaviour::GetBehaviour()) {
        // Fetched after the stage swap, so that the effects play on the graphics in place by then.
        if (BaseCharacterGraphics* graphics = behaviour->Graphics()) {
            graphics->PlayUpgradeParticle();
            graphics->PlayBounceAnimation();
        }
    }
    // Stats are passed on for every upgrade, whether or not the stage changed.
    if (player) {
        player->SetStats(upgrade->Stats());
    }
}

void CharacterPanelUI::PlayUpgradeAnimation(int stageIndex) {
    const CharacterStageData* stage = StageAt(*character, stageIndex);
    Engine::Image* preview = previewImage.Get();
    if (!stage || !preview) {
        return;
    }
    preview->SetSprite(stage->PreviewSprite());
    // The picture jumps to 1.3 and is tweened back to 1 over 0.2 after a delay of 0.03. An earlier
    // scale tween is killed first, so that two do not pull at the same scale.
    preview->transform()->SetLocalScale(Engine::Vector3(PREVIEW_PUNCH_SCALE));
    previewScaleCase.KillActive();
    previewScaleCase =
        TransformTweenCases::DOScale(preview, 1.0f, PREVIEW_PUNCH_DURATION, PREVIEW_PUNCH_DELAY)
            .SetEasing(Ease::Type::SineIn);
}

void CharacterPanelUI::PlayUpgradeAnimation() {
    // The index has already moved on: a purchase that takes it from 2 to 3 gives 2 here, the third
    // dot. This matches RedrawUpgradeElements, which lights the dots below the index.
    const int bought = character->GetCurrentUpgradeIndex() - 1;
    Engine::Image* dot = bought >= 0 && bought < static_cast<int>(upgradesStatesImages.size())
                             ? upgradesStatesImages[static_cast<std::size_t>(bought)].Get()
                             : nullptr;
    dotColorCase.KillActive();
    if (dot) {
        // The purchase itself does not colour the dot; this tween does, and the flag stays set
        // until it completes.
        dotColorCase =
            GraphicTweenCases::DOColor(dot, upgradeStateActiveColor, DOT_COLOR_DURATION).OnComplete([this] {
                isUpgradeAnimationPlaying = false;
                RedrawUpgradeButton();
            });
    } else {
        // With no dot there is no completion to wait for, so the flag is cleared at once.
        isUpgradeAnimationPlaying = false;
    }
    // Does not wait for the tween, so after the last upgrade the buy button gives way to the
    // maximum label immediately.
    ShowMaxState(character->IsMaxUpgrade());
}

// For a newly unlocked character the redraws at the end run at once, but the upgrade and power
// objects stay hidden until PlayOpenAnimation shows them.
void CharacterPanelUI::OnPanelOpened() {
    std::vector<CharacterDynamicAnimation> animations;
    if (IsNewCharacterOpened()) {
        // Cleared when the reveal is queued, not when it plays, so opening the page again in
        // between does not queue a second one.
        storedIsLocked = false;
        SimpleCallback started;
        started.Add(this, &CharacterPanelUI::PlayOpenAnimation);
        animations.emplace_back(this, REVEAL_DELAY, std::move(started));
    }
    if (!animations.empty()) {
        if (UICharactersPanel* page = charactersPanel.Get()) {
            page->AddAnimations(std::move(animations), character->IsSelected());
        }
    }
    RedrawUpgradeElements();
    RedrawPower();
}

// Needs a character; OnPanelOpened queues it only after IsNewCharacterOpened has found one.
void CharacterPanelUI::PlayOpenAnimation() {
    ShowUnlockedState();
    SetText(titleText, UpperCase(character->Name()));
    if (const CharacterStageData* stage = StageAt(*character, 0)) {
        // The first stage's picture starts in the locked colour and is then tweened to white, so
        // it emerges from the silhouette.
        SetPreview(stage->PreviewSprite(), lockedPreviewColor);
    }
    if (Engine::Image* preview = previewImage.Get()) {
        previewColorCase.KillActive();
        previewColorCase = GraphicTweenCases::DOColor(preview, Engine::Color::white, REVEAL_TINT_DURATION);
    }
    RedrawUpgradeElements();
    RedrawPower();
}

void CharacterPanelUI::SetPreview(const std::shared_ptr<Engine::Sprite>& sprite,
                                  const Engine::Color& color) const {
    if (Engine::Image* preview = previewImage.Get()) {
        preview->SetSprite(sprite);
        preview->SetColor(color);
    }
}

Engine::Transform* CharacterPanelUI::UpgradeButtonTransform() const {
    return upgradesBuyButton ? upgradesBuyButton->transform() : nullptr;
}

}  // namespace Lumaris::Ironpact
