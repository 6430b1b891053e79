/*
 * Declares the card panel, with its scene references, its timings and the state it keeps between
 * calls. The public references are listed for reflection, while the private members are filled at
 * run time by Initialise and by the tweens that OnDisplayed starts. Weapon, rarity and upgrade are
 * plain pointers that the panel doesn't own.
 */
#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/weapons/WeaponType.h"
#include "presentation/input/InputType.h"
#include "presentation/ui/SlicedFilledImage.h"

namespace Lumaris {
// Declared in the outer Lumaris namespace, unlike the two classes below.
class BaseWeaponUpgrade;
}

namespace Lumaris::Ironpact {

class WeaponData;
class RarityData;

// One weapon's card on the level-complete page: the weapon, its rarity and the cards collected towards
// unlocking it; once there are enough, an equip button that selects the weapon.
class DroppedCardPanel : public Engine::Behaviour {
public:
    // The first slot takes the cards held and the second the unlock price, as in 7/10.
    static constexpr const char* CARDS_TEXT = "{0}/{1}";
    static constexpr const char* UNLOCKED_TEXT = "UNLOCKED";
    static constexpr const char* EQUIP_TEXT = "EQUIP";
    static constexpr float PANEL_POP_SCALE = 0.8f;
    static constexpr float PANEL_POP_DURATION = 0.15f;
    static constexpr float FILL_DELAY = 0.1f;
    static constexpr float FILL_DURATION = 0.4f;
    // Counted from the end of the fill, so the button appears about 0.1 + 0.4 + 0.5 = 1 second
    // after OnDisplayed.
    static constexpr float EQUIP_DELAY = 0.5f;
    static constexpr float EQUIP_POP_SCALE = 0.7f;
    static constexpr float EQUIP_POP_DURATION = 0.25f;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Image> weaponPreviewImage;
    Engine::Ref<Engine::Image> weaponBackgroundImage;
    Engine::Ref<Engine::Text> rarityText;
    Engine::Ref<Engine::GameObject> newRibbonObject;
    Engine::Ref<Engine::GameObject> progressPanelObject;
    Engine::Ref<Engine::GameObject> progressFillbarObject;
    Engine::Ref<SlicedFilledImage> progressFillbarImage;
    Engine::Ref<Engine::Text> progressFillbarText;
    Engine::Ref<Engine::GameObject> progressEquipButtonObject;
    Engine::Ref<Engine::Text> progressEquipButtonText;
    Engine::Ref<Engine::GameObject> progressEquipedObject;

    void Awake() override;
    void OnDisable() override;

    void Initialise(WeaponType weaponType);
    void OnDisplayed();
    void OnEquipButtonClicked();
    void OnInputChanged(InputType input);

    // Null until Initialise has found the component on this object. Because the method has the
    // type's name, the type is written with its namespace throughout the class.
    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    int CurrentCardsAmount() const { return currentCardsAmount; }

private:
    int UnlockPrice() const;
    void ShowEquipButton();
    void UpdateEquipText();
    void StopListening();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    WeaponData* weaponData = nullptr;
    const RarityData* rarityData = nullptr;
    BaseWeaponUpgrade* weaponUpgrade = nullptr;
    int currentCardsAmount = 0;
    // True while OnInputChanged is subscribed; ShowEquipButton sets it and StopListening clears
    // it.
    bool listening = false;
    // One handle for two pops, the panel's and later the equip button's, so starting either stops
    // the other.
    TweenCaseHandle scaleCase;
    TweenCaseHandle fillCase;
    TweenCaseHandle equipCall;
};
IRONPACT_REFLECT(DroppedCardPanel, titleText, weaponPreviewImage, weaponBackgroundImage, rarityText,
                 newRibbonObject, progressPanelObject, progressFillbarObject, progressFillbarImage,
                 progressFillbarText, progressEquipButtonObject, progressEquipButtonText,
                 progressEquipedObject)

}  // namespace Lumaris::Ironpact
