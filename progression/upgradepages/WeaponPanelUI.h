/*
 * Declares the weapon panel: the scene references it draws into, the calls that bind and redraw
 * it, and the weapon state it reads. The reflected fields describe the layout, while the weapon,
 * upgrade and index arrive through Init. The panel holds no copy of level or price; it reads them
 * from the upgrade at each redraw, so changes appear only once an update method is called.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/weapons/WeaponData.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/SlicedFilledImage.h"
#include "progression/upgradepages/UIUpgradeAbstractPanel.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris::Ironpact {

class WeaponsController;

// One weapon of the weapon page: a locked weapon shows its cards against the cards that unlock it; an
// unlocked one its level, power and the price of its next stage, and it can be selected and upgraded.
class WeaponPanelUI : public UIUpgradeAbstractPanel {
public:
    static constexpr const char* MAXED_OUT_TEXT = "MAXED OUT";
    // The trailing space matters, as the number is appended directly: level 3 reads LEVEL 3.
    static constexpr const char* LEVEL_TEXT = "LEVEL ";

    Engine::Ref<Engine::Text> weaponName;
    Engine::Ref<Engine::Image> weaponImage;
    Engine::Ref<Engine::Image> weaponBackImage;
    Engine::Ref<Engine::Text> rarityText;
    // Shown for a locked weapon, with upgradeStateObject hidden; UpdateUI always switches the two
    // together.
    Engine::Ref<Engine::GameObject> lockedStateObject;
    Engine::Ref<SlicedFilledImage> cardsFillImage;
    Engine::Ref<Engine::Text> cardsAmountText;
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::GameObject> upgradeStateObject;
    Engine::Ref<Engine::Text> upgradePriceText;
    Engine::Ref<Engine::Image> upgradeCurrencyImage;
    Engine::Color upgradeStateActiveColor = Engine::Color::white;
    Engine::Color upgradeStateUnactiveColor = Engine::Color::white;
    std::vector<Engine::Ref<Engine::Image>> upgradesStatesImages;
    Engine::Ref<Engine::Button> upgradesBuyButton;
    Engine::Ref<Engine::Image> upgradesBuyButtonImage;
    Engine::Ref<Engine::Text> upgradesBuyButtonText;
    // The buy button's picture when the next stage can be paid for; the other sprite is used when
    // it cannot.
    std::shared_ptr<Engine::Sprite> upgradesBuyButtonActiveSprite;
    std::shared_ptr<Engine::Sprite> upgradesBuyButtonDisableSprite;
    // Takes the buy button's place once there is no next stage.
    Engine::Ref<Engine::GameObject> upgradesMaxObject;

    void Init(WeaponsController* controller, BaseWeaponUpgrade* upgrade, WeaponData* weaponData, int index);
    // Ends the selection subscription that Init started.
    void OnDisable() override;

    // True from level 1 on; a panel without an upgrade counts as locked.
    bool IsUnlocked() const override;
    void RedrawUpgradeButton() override;
    void Select() override;

    void UpdateUI();
    void UpdateSelectionState();
    bool IsNextUpgradeCanBePurchased() const;
    // The buy button; does nothing for a locked or maxed weapon, or one the player cannot pay for.
    void UpgradeButton();

    WeaponData* Data() const { return data; }
    // Replaces the pointer without redrawing. Name, icon and rarity are written only by Init, so
    // they stay as they were.
    void SetData(WeaponData* value) { data = value; }
    BaseWeaponUpgrade* Upgrade() const { return upgrade; }
    void SetUpgrade(BaseWeaponUpgrade* value) { upgrade = value; }
    int WeaponIndex() const { return weaponIndex; }
    UIGamepadButton* GamepadButton() const { return gamepadButton.Get(); }
    // Null when the panel has no buy button.
    Engine::Transform* UpgradeButtonTransform() const;

private:
    bool IsMaxedOut() const;
    bool IsSelected() const;
    void UpdateLockedState();
    // Needs a non-null upgrade, which IsUnlocked has established by the time UpdateUI calls it.
    void UpdateUpgradeState();
    void RedrawUpgradeElements();
    void SetPowerVisible(bool visible);
    void SetBuyButtonFocus(bool focus);

    // Owned by the weapon and upgrade databases, which outlive every page.
    WeaponData* data = nullptr;
    BaseWeaponUpgrade* upgrade = nullptr;
    // Compared with the controller's selected index, so it must use the same numbering as the
    // controller's weapons.
    int weaponIndex = 0;
    // Stays unset when there is no buy button, in which case focus changes do nothing.
    Engine::Ref<UIGamepadButton> gamepadButton;
    Engine::Ref<WeaponsController> weaponController;
};
// Lists the layout fields only; the weapon, upgrade, index and component lookups are runtime state
// and are left out.
IRONPACT_REFLECT_DERIVED(WeaponPanelUI, UIUpgradeAbstractPanel, weaponName, weaponImage, weaponBackImage,
                         rarityText, lockedStateObject, cardsFillImage, cardsAmountText, levelText,
                         upgradeStateObject, upgradePriceText, upgradeCurrencyImage, upgradeStateActiveColor,
                         upgradeStateUnactiveColor, upgradesStatesImages, upgradesBuyButton,
                         upgradesBuyButtonImage, upgradesBuyButtonText, upgradesBuyButtonActiveSprite,
                         upgradesBuyButtonDisableSprite, upgradesMaxObject)

}  // namespace Lumaris::Ironpact
