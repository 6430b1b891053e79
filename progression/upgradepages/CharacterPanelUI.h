/*
 * Declares a panel with three kinds of data: public parts and colours listed for reflection,
 * private state set up by Initialise, and one static reference to the selected panel. Initialise
 * comes first, as the redraws need the character it stores; OnPanelOpened then brings the panel up
 * to date when the page opens.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/characters/Character.h"
#include "presentation/input/UIGamepadButton.h"
#include "progression/upgradepages/UIUpgradeAbstractPanel.h"

namespace Lumaris::Ironpact {

// The header uses this type only through pointers and Ref, so the declaration is enough here.
class UICharactersPanel;

// One character of the character page: its picture, name, power and upgrade dots, and the button that
// buys the next upgrade. A locked character shows its silhouette and the level that unlocks it.
class CharacterPanelUI : public UIUpgradeAbstractPanel {
public:
    // Shown as the title while the character is locked; PlayOpenAnimation puts the real name in
    // its place.
    static constexpr const char* LOCKED_NAME = "???";
    static constexpr const char* UPGRADE_TEXT = "UPGRADE";
    // The caption when the next upgrade changes the stage; otherwise UPGRADE_TEXT is used.
    static constexpr const char* EVOLVE_TEXT = "EVOLVE";
    static constexpr float STAGE_STAR_SIZE = 19.4f;
    // How long the page's reveal stays on this panel. It is shorter than the 0.6 of the tint, so
    // the tint may still be running when the reveal moves on.
    static constexpr float REVEAL_DELAY = 0.5f;
    static constexpr float REVEAL_TINT_DURATION = 0.6f;
    // Above 1, so that a new picture starts too large and settles at its normal size.
    static constexpr float PREVIEW_PUNCH_SCALE = 1.3f;
    static constexpr float PREVIEW_PUNCH_DURATION = 0.2f;
    static constexpr float PREVIEW_PUNCH_DELAY = 0.03f;
    static constexpr float DOT_COLOR_DURATION = 0.3f;

    Engine::Ref<Engine::Image> previewImage;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Button> mainButton;
    Engine::Ref<Engine::GameObject> upgradesStateObject;
    // Also the end colour of the dot tween, so a redraw and the animation leave a dot looking the
    // same.
    Engine::Color upgradeStateActiveColor = Engine::Color::white;
    // In order of purchase: the dot at position 1 lights once the upgrade index reaches 2.
    std::vector<Engine::Ref<Engine::Image>> upgradesStatesImages;
    Engine::Ref<Engine::Button> upgradesBuyButton;
    Engine::Ref<Engine::Image> upgradesBuyButtonImage;
    Engine::Ref<Engine::Image> upgradesBuyCurrencyImage;
    Engine::Ref<Engine::Text> upgradesBuyButtonText;
    std::shared_ptr<Engine::Sprite> upgradesBuyButtonActiveSprite;
    std::shared_ptr<Engine::Sprite> upgradesBuyButtonDisableSprite;
    Engine::Ref<Engine::Text> upgradesText;
    Engine::Ref<Engine::GameObject> upgradesMaxObject;
    Engine::Ref<Engine::GameObject> lockedStateObject;
    Engine::Ref<Engine::Text> lockedStateText;
    // Tints the locked picture and is also the colour the reveal starts from.
    Engine::Color lockedPreviewColor = Engine::Color::black;

    void Initialise(Character* character, UICharactersPanel* page);
    void OnDestroy() override;

    bool IsUnlocked() const override;
    void RedrawUpgradeButton() override;
    void OnPanelOpened() override;
    void Select() override;

    bool IsNewCharacterOpened() const;
    bool IsNextUpgradeCanBePurchased() const;
    // Compares with the shared reference, not with the character's own selected state. Select sets
    // the reference and asks CharactersController to select the character.
    bool IsSelected() const { return selectedCharacterPanelUI.Get() == this; }

    void OnSelectButtonClicked();
    void OnUpgradeButtonClicked();
    void PlayOpenAnimation();

    Character* GetCharacter() const { return character; }
    UIGamepadButton* GamepadButton() const { return gamepadButton.Get(); }
    Engine::Transform* UpgradeButtonTransform() const;

    // Can be null, for instance before any panel has been selected.
    static CharacterPanelUI* SelectedCharacterPanelUI() { return selectedCharacterPanelUI.Get(); }

private:
    void AddStageStars();
    void ShowUnlockedState();
    void ShowLockedState();
    void SetRequiredLevel(int level);
    void RedrawPower();
    void RedrawUpgradeElements();
    void ShowMaxState(bool isMax);
    void SetBuyButtonFocus(bool focus) const;
    void Unselect();
    // Puts the player character in the upgrade just bought, the stage's graphics first when it evolves.
    void ApplyUpgradeToPlayer();
    // The overload with a stage index swaps and scales the picture; the one without colours the
    // dot just bought.
    void PlayUpgradeAnimation(int stageIndex);
    void PlayUpgradeAnimation();
    void SetPreview(const std::shared_ptr<Engine::Sprite>& sprite, const Engine::Color& color) const;

    // Owned by the characters database, which outlives every page.
    Character* character = nullptr;
    // The lock state last taken into account by the panel, which can lag behind the character's
    // own. That difference is what marks a newly opened character.
    bool storedIsLocked = false;
    Engine::Ref<UICharactersPanel> charactersPanel;
    Engine::Ref<UIGamepadButton> gamepadButton;
    // The handles are kept so that a new tween can stop an older one on the same target, and so
    // that OnDestroy can stop all three.
    TweenCaseHandle previewScaleCase;
    TweenCaseHandle previewColorCase;
    TweenCaseHandle dotColorCase;

    // One reference for all panels, so selecting one panel takes the selection from another.
    static inline Engine::Ref<CharacterPanelUI> selectedCharacterPanelUI;
};
// Names the public fields one by one, so a field that is added or renamed has to be changed here
// too. The private state is left out, as it is set at run time.
IRONPACT_REFLECT_DERIVED(CharacterPanelUI, UIUpgradeAbstractPanel, previewImage, titleText, mainButton,
                         upgradesStateObject, upgradeStateActiveColor, upgradesStatesImages,
                         upgradesBuyButton, upgradesBuyButtonImage, upgradesBuyCurrencyImage,
                         upgradesBuyButtonText, upgradesBuyButtonActiveSprite, upgradesBuyButtonDisableSprite,
                         upgradesText, upgradesMaxObject, lockedStateObject, lockedStateText,
                         lockedPreviewColor)

}  // namespace Lumaris::Ironpact
