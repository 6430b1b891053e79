/*
 * Shows a dropped weapon's card and animates its progress towards unlocking. Initialise must come
 * first: it looks up the weapon, rarity and upgrade and takes a snapshot of the card count, which
 * OnDisplayed then reads. OnDisplayed starts a chain of tweens: the panel pops, the bar fills and,
 * if there are enough cards, a delayed call swaps the bar for the equip button. From then on the
 * button's label follows the input device through a subscription guarded by the listening flag.
 */
#include "gameplay/cards/DroppedCardPanel.h"

#include <algorithm>

#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/util/Format.h"
#include "gameplay/weapons/RarityData.h"
#include "gameplay/weapons/WeaponData.h"
#include "gameplay/weapons/WeaponsController.h"
#include "presentation/input/Control.h"
#include "presentation/settings/SettingsSounds.h"
#include "presentation/ui/SlicedFilledImageExtensions.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void DroppedCardPanel::Awake() {
    if (progressEquipButtonObject) {
        if (auto* button = progressEquipButtonObject->GetComponent<Engine::Button>()) {
            button->onClick.Add(this, &DroppedCardPanel::OnEquipButtonClicked);
        }
    }
}

void DroppedCardPanel::OnDisable() {
    StopListening();
}

// Without weapon data the rarity and upgrade stay null and the count is 0, so the texts and images
// keep what they had. The count is read once here; cards gained later don't show until the next
// call.
void DroppedCardPanel::Initialise(WeaponType weaponType) {
    canvasGroup = gameObject()->GetComponent<Engine::CanvasGroup>();
    weaponData = WeaponsController::GetWeaponData(weaponType);
    rarityData = weaponData ? WeaponsController::GetRarityData(weaponData->rarity) : nullptr;
    weaponUpgrade = weaponData
                        ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->GetUpgradeType())
                        : nullptr;
    currentCardsAmount = weaponData ? weaponData->CardsAmount() : 0;

    if (weaponData && titleText) {
        titleText->SetText(weaponData->name);
    }
    if (weaponData && weaponPreviewImage) {
        weaponPreviewImage->SetSprite(weaponData->icon);
    }
    if (rarityData && rarityText) {
        rarityText->SetText(rarityData->Name());
        rarityText->SetColor(rarityData->TextColor());
    }
    if (rarityData && weaponBackgroundImage) {
        weaponBackgroundImage->SetColor(rarityData->MainColor());
    }
    // The panel stays hidden until OnDisplayed, which turns it on and pops it.
    SetActive(progressPanelObject, false);
}

// The cards the weapon needs to unlock: the price of its first bought stage.
int DroppedCardPanel::UnlockPrice() const {
    // Stage 1 is the first bought one. A missing upgrade or stage gives a price of 0, which
    // OnDisplayed treats as already collected.
    const BaseWeaponUpgradeStage* stage = weaponUpgrade ? weaponUpgrade->GetStage(1) : nullptr;
    return stage ? stage->Price() : 0;
}

void DroppedCardPanel::OnDisplayed() {
    const int target = UnlockPrice();
    SetActive(progressPanelObject, true);
    SetActive(progressFillbarObject, true);
    SetActive(progressEquipButtonObject, false);
    SetActive(progressEquipedObject, false);
    if (progressFillbarText) {
        progressFillbarText->SetText(Engine::Format(CARDS_TEXT, currentCardsAmount, target));
    }
    if (progressPanelObject) {
        Engine::Transform* panel = progressPanelObject->transform();
        panel->SetLocalScale(Engine::Vector3(PANEL_POP_SCALE));
        // The handle is shared with the equip button's pop, so a running tween is stopped before
        // its handle is overwritten.
        scaleCase.KillActive();
        scaleCase =
            TransformTweenCases::DOScale(panel, 1.0f, PANEL_POP_DURATION).SetEasing(Ease::Type::BackOut);
    }
    // A weapon with no unlock price counts as fully collected rather than dividing by zero.
    const float fill =
        target > 0 ? static_cast<float>(currentCardsAmount) / static_cast<float>(target) : 1.0f;
    // Compares the whole counts, not the fill: 7 of 10 cards gives a fill of 0.7 and stays locked,
    // while 12 of 10 unlocks, with the bar capped at 1 and the text reading 12/10.
    const bool unlocked = currentCardsAmount >= target;
    fillCase.KillActive();
    if (SlicedFilledImage* bar = progressFillbarImage.Get()) {
        bar->SetFillAmount(0.0f);
        fillCase =
            SlicedFilledImageExtensions::DOFillAmount(bar, std::min(fill, 1.0f), FILL_DURATION, FILL_DELAY);
    } else {
        // With no bar to animate, an empty call lasting 0.1 + 0.4 = 0.5 seconds takes the fill's
        // place, so the completion callback below still has something to hang on.
        fillCase = Tween::DelayedCall(FILL_DELAY + FILL_DURATION, [] {});
    }
    if (unlocked) {
        // Both callbacks run later, so they hold a Ref and test it in case the panel is gone by
        // then.
        Engine::Ref<DroppedCardPanel> self = this;
        fillCase.OnComplete([self] {
            if (!self) {
                return;
            }
            self->equipCall.KillActive();
            self->equipCall = Tween::DelayedCall(EQUIP_DELAY, [self] {
                if (self) {
                    self->ShowEquipButton();
                }
            });
        });
    }
}

void DroppedCardPanel::ShowEquipButton() {
    SetActive(progressFillbarObject, false);
    SetActive(progressEquipButtonObject, true);
    if (progressEquipButtonObject) {
        Engine::Transform* button = progressEquipButtonObject->transform();
        button->SetLocalScale(Engine::Vector3(EQUIP_POP_SCALE));
        scaleCase.KillActive();
        scaleCase =
            TransformTweenCases::DOScale(button, 1.0f, EQUIP_POP_DURATION).SetEasing(Ease::Type::BackOut);
    }
    UpdateEquipText();
    // The button can be shown more than once; the flag keeps the handler from being added twice.
    if (!listening) {
        listening = true;
        Control::OnInputChanged.Add(this, &DroppedCardPanel::OnInputChanged);
    }
}

void DroppedCardPanel::OnInputChanged(InputType /*input*/) {
    UpdateEquipText();
}

// Asks Control for the current device instead of taking it as an argument, so the first showing
// and later input changes share one path.
void DroppedCardPanel::UpdateEquipText() {
    if (progressEquipButtonText) {
        progressEquipButtonText->SetText(Control::GetInputType() == InputType::Gamepad ? UNLOCKED_TEXT
                                                                                       : EQUIP_TEXT);
    }
}

// Selects the weapon and swaps the button for the equipped mark. The mark and the sound don't
// depend on the weapon data being present.
void DroppedCardPanel::OnEquipButtonClicked() {
    if (weaponData) {
        WeaponsController::SelectWeapon(weaponData->Type());
    }
    SetActive(progressEquipButtonObject, false);
    SetActive(progressEquipedObject, true);
    PlayButtonSound();
}

void DroppedCardPanel::StopListening() {
    if (listening) {
        listening = false;
        Control::OnInputChanged.Remove(this, &DroppedCardPanel::OnInputChanged);
    }
}

}  // namespace Lumaris::Ironpact
