/*
 * Fills and redraws one weapon panel and handles its taps and purchases. Init binds the weapon,
 * its upgrade and its index, hooks the two buttons and subscribes to weapon selection, so it must
 * come before the rest. The upgrade level picks the view: level 0 shows card progress, anything
 * higher shows level, power and price. A selection change redraws through UpdateSelectionState,
 * because the buy button's focus depends on which weapon is selected. A purchase selects the
 * weapon, takes the price, raises the stage and then reports it.
 */
#include "progression/upgradepages/WeaponPanelUI.h"

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "gameplay/weapons/RarityData.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/settings/SettingsSounds.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyHelper.h"
#include "progression/upgradepages/UIGeneralPowerIndicator.h"

namespace Lumaris::Ironpact {

void WeaponPanelUI::Init(WeaponsController* controller, BaseWeaponUpgrade* weaponUpgrade,
                         WeaponData* weaponData, int index) {
    weaponController = controller;
    upgrade = weaponUpgrade;
    // The base panel is handed the same upgrade, so that both layers work on one object.
    SetBaseUpgrade(weaponUpgrade);
    data = weaponData;
    weaponIndex = index;
    panelRectTransform = GetComponent<Engine::RectTransform>();
    if (Engine::Button* buy = upgradesBuyButton.Get()) {
        // The gamepad component sits on the buy button's object, not on the panel's own.
        gamepadButton = buy->GetComponent<UIGamepadButton>();
        buy->onClick.Add(this, &WeaponPanelUI::UpgradeButton);
    }
    if (Engine::Button* tap = GetComponent<Engine::Button>()) {
        tap->onClick.Add(this, &WeaponPanelUI::Select);
    }
    if (data) {
        if (Engine::Text* name = weaponName.Get()) {
            name->SetText(data->Name());
        }
        if (Engine::Image* image = weaponImage.Get()) {
            image->SetSprite(data->Icon());
        }
        // A weapon without rarity data keeps the colours and label it was laid out with.
        if (const RarityData* rarity = data->GetRarityData()) {
            if (Engine::Image* back = weaponBackImage.Get()) {
                back->SetColor(rarity->MainColor());
            }
            if (Engine::Text* label = rarityText.Get()) {
                label->SetText(rarity->Name());
                label->SetColor(rarity->TextColor());
            }
        }
    }
    UpdateUI();
    UpdateSelectionState();
    // Subscribing comes last, when the index and upgrade that the handler reads are set.
    WeaponsController::OnNewWeaponSelected.Add(this, &WeaponPanelUI::UpdateSelectionState);
}

void WeaponPanelUI::OnDisable() {
    // The callback is static and does not belong to the panel, so the subscription made in Init
    // has to be taken back here.
    WeaponsController::OnNewWeaponSelected.Remove(this, &WeaponPanelUI::UpdateSelectionState);
}

bool WeaponPanelUI::IsUnlocked() const {
    return upgrade && upgrade->UpgradeLevel() > 0;
}

// A missing upgrade counts as maxed out, so callers that get past this check may use both the
// upgrade and its next stage without testing for null.
bool WeaponPanelUI::IsMaxedOut() const {
    return !upgrade || !upgrade->NextStage();
}

bool WeaponPanelUI::IsSelected() const {
    return weaponIndex == WeaponsController::SelectedWeaponIndex();
}

Engine::Transform* WeaponPanelUI::UpgradeButtonTransform() const {
    const Engine::Button* buy = upgradesBuyButton.Get();
    return buy ? buy->transform() : nullptr;
}

// The only way into the two state methods, which keeps UpdateUpgradeState from running without an
// upgrade.
void WeaponPanelUI::UpdateUI() {
    if (IsUnlocked()) {
        UpdateUpgradeState();
    } else {
        UpdateLockedState();
    }
}

void WeaponPanelUI::UpdateLockedState() {
    if (Engine::GameObject* locked = lockedStateObject.Get()) {
        locked->SetActive(true);
    }
    if (Engine::GameObject* state = upgradeStateObject.Get()) {
        state->SetActive(false);
    }
    const int cards = data ? data->CardsAmount() : 0;
    // At level 0 the next stage is stage 1, whose price is a number of cards.
    const BaseWeaponUpgradeStage* unlockStage = upgrade ? upgrade->NextStage() : nullptr;
    const int needed = unlockStage ? unlockStage->Price() : 0;
    if (SlicedFilledImage* fill = cardsFillImage.Get()) {
        // With 3 cards of 10 the bar is 0.3 full and the text reads 3/10. A need of 0 shows a full
        // bar instead of dividing by zero.
        fill->SetFillAmount(needed > 0 ? static_cast<float>(cards) / static_cast<float>(needed) : 1.0f);
    }
    if (Engine::Text* amount = cardsAmountText.Get()) {
        amount->SetText(std::to_string(cards) + "/" + std::to_string(needed));
    }
    SetPowerVisible(false);
}

void WeaponPanelUI::UpdateUpgradeState() {
    if (Engine::GameObject* locked = lockedStateObject.Get()) {
        locked->SetActive(false);
    }
    if (Engine::GameObject* state = upgradeStateObject.Get()) {
        state->SetActive(true);
    }
    // Null at the last stage: with 5 stages, level 3 still gives stage 4, while level 4 gives
    // nothing and the price text becomes MAXED OUT.
    const BaseWeaponUpgradeStage* next = upgrade->NextStage();
    if (Engine::Text* price = upgradePriceText.Get()) {
        price->SetText(next ? std::to_string(next->Price()) : MAXED_OUT_TEXT);
    }
    if (Engine::Image* currency = upgradeCurrencyImage.Get()) {
        currency->gameObject()->SetActive(next != nullptr);
        if (next) {
            currency->SetSprite(
                Engine::SpriteAtlas::Find(CurrencyController::GetCurrency(next->GetCurrencyType()).Icon()));
        }
    }
    SetPowerVisible(true);
    if (Engine::Text* power = powerText.Get()) {
        const BaseWeaponUpgradeStage* current = upgrade->CurrentStage();
        power->SetText(std::to_string(current ? current->Power() : 0));
    }
    RedrawUpgradeElements();
}

void WeaponPanelUI::RedrawUpgradeElements() {
    if (Engine::Text* level = levelText.Get()) {
        level->SetText(LEVEL_TEXT + std::to_string(upgrade ? upgrade->UpgradeLevel() : 0));
    }
    const bool maxed = IsMaxedOut();
    if (Engine::GameObject* max = upgradesMaxObject.Get()) {
        max->SetActive(maxed);
    }
    if (Engine::Button* buy = upgradesBuyButton.Get()) {
        buy->gameObject()->SetActive(!maxed);
    }
    if (maxed) {
        // The buy button is hidden at this point, so it must not keep the gamepad focus.
        SetBuyButtonFocus(false);
        return;
    }
    RedrawUpgradeButton();
}

void WeaponPanelUI::RedrawUpgradeButton() {
    // Also guards the lines below against a null upgrade or next stage when this is called from
    // outside RedrawUpgradeElements.
    if (IsMaxedOut()) {
        return;
    }
    const BaseWeaponUpgradeStage* next = upgrade->NextStage();
    const bool affordable = CurrencyController::HasAmount(next->GetCurrencyType(), next->Price());
    if (Engine::Image* image = upgradesBuyButtonImage.Get()) {
        image->SetSprite(affordable ? upgradesBuyButtonActiveSprite : upgradesBuyButtonDisableSprite);
    }
    // Several panels may be affordable at once; requiring selection as well keeps the focus to the
    // selected weapon's button.
    SetBuyButtonFocus(affordable && IsSelected());
    if (Engine::Text* buyText = upgradesBuyButtonText.Get()) {
        buyText->SetText(CurrencyHelper::Format(next->Price()));
    }
}

// Runs on every bound panel when the selection changes, so the weapon selected before clears its
// own mark.
void WeaponPanelUI::UpdateSelectionState() {
    if (Engine::Image* selection = selectionImage.Get()) {
        selection->gameObject()->SetActive(IsSelected());
    }
    if (Engine::Transform* background = backgroundTransform.Get()) {
        background->SetLocalScale(Engine::Vector3(1.0f));
    }
    UpdateUI();
}

bool WeaponPanelUI::IsNextUpgradeCanBePurchased() const {
    // The maxed check also makes the NextStage call below valid.
    if (!IsUnlocked() || IsMaxedOut()) {
        return false;
    }
    return CurrencyController::HasAmount(CurrencyType::Coins, upgrade->NextStage()->Price());
}

void WeaponPanelUI::Select() {
    if (!IsUnlocked()) {
        return;
    }
    // Tapping the weapon already selected makes no sound and reports no new selection, but the
    // power text is still refreshed.
    if (!IsSelected()) {
        PlayButtonSound();
        WeaponsController::OnWeaponSelected(weaponIndex);
    }
    UIGeneralPowerIndicator::UpdateText(false);
}

// A locked weapon's next stage is its unlock, priced in cards, and a maxed one has none: neither is
// bought here.
void WeaponPanelUI::UpgradeButton() {
    if (!IsUnlocked() || IsMaxedOut()) {
        return;
    }
    const BaseWeaponUpgradeStage* next = upgrade->NextStage();
    const CurrencyType currency = next->GetCurrencyType();
    const int price = next->Price();
    // An exact balance is enough: 100 held buys a stage priced at 100, while 99 does not.
    if (price > CurrencyController::Get(currency)) {
        return;
    }
    // Buying also selects the weapon; the locked check above means Select will not turn it away.
    Select();
    // Payment comes before the stage is raised, using the price and currency already copied from
    // the stage being bought.
    CurrencyController::Add(currency, -price);
    upgrade->UpgradeStage();
    WeaponsController::WeaponUpgraded(data);
    PlayButtonSound();
    UIGeneralPowerIndicator::UpdateText(true);
}

// The text is switched separately from the power object, so it need not be a child of it.
void WeaponPanelUI::SetPowerVisible(bool visible) {
    if (Engine::GameObject* power = powerObject.Get()) {
        power->SetActive(visible);
    }
    if (Engine::Text* power = powerText.Get()) {
        power->gameObject()->SetActive(visible);
    }
}

void WeaponPanelUI::SetBuyButtonFocus(bool focus) {
    if (UIGamepadButton* button = gamepadButton.Get()) {
        button->SetFocus(focus);
    }
}

}  // namespace Lumaris::Ironpact
