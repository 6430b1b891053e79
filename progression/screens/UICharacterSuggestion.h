/*
 * Declares the page that shows how far the player has come towards the next character. The scene
 * objects are public references filled through reflection, while the progress and the character
 * are run-time values passed in by SetData. Showing the page then runs private steps in a fixed
 * order, with one tween handle for each, so that the whole sequence can be stopped at once.
 */
#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/SlicedFilledImage.h"
#include "presentation/ui/UIPage.h"

namespace Lumaris::Ironpact {

class Character;

// Shown after a level that brings the next character nearer: the character's silhouette fills in from
// where the player was to where the player is now, and a finished way shows the character unlocked.
class UICharacterSuggestion : public UIPage {
public:
    // The panel's height before and after it opens, a growth of 580; its width delta stays 0.
    static constexpr float COLLAPSED_HEIGHT = 335.0f;
    static constexpr float EXPANDED_HEIGHT = 915.0f;
    // Growing and filling run one after the other, so the result appears after 0.4 + 0.6 = 1.0.
    // The light beam comes after that, and only for an unlocked character.
    static constexpr float EXPAND_DURATION = 0.4f;
    static constexpr float PROGRESS_DURATION = 0.6f;
    static constexpr float LIGHT_BEAM_DURATION = 0.3f;

    Engine::Ref<Engine::RectTransform> panelRectTransform;
    Engine::Ref<Engine::GameObject> nextCharacterText;
    Engine::Ref<Engine::GameObject> characterUnlockedText;
    Engine::Ref<Engine::Image> characterImage;
    Engine::Ref<Engine::GameObject> fillbarObject;
    // Holds the locked silhouette over characterImage; its fill is the reverse of the bar's.
    Engine::Ref<Engine::Image> characterFillImage;
    Engine::Ref<Engine::GameObject> lightBeamImage;
    Engine::Ref<SlicedFilledImage> fillbarImage;
    Engine::Ref<Engine::GameObject> unlockedTextObject;
    Engine::Ref<Engine::GameObject> continueText;
    // The reflection list below uses this exact spelling, so a rename has to change both.
    Engine::Ref<Engine::Text> persentageText;
    Engine::Ref<Engine::Button> continueButton;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void OnDisable() override;

    // A progress of 1 is the whole way and more is allowed. The character may be null, and the
    // page only borrows it.
    void SetData(float lastProgression, float currentProgression, const Character* characterData);
    void ContinueButton();

    float LastProgression() const { return lastProgression; }
    float CurrentProgression() const { return currentProgression; }

private:
    void ShowProgress();
    void ShowResult();
    void SetProgress(float progression) const;
    void StopAnimations();

    float lastProgression = 0.0f;
    float currentProgression = 0.0f;
    // Owned by the characters database, which outlives every page.
    const Character* characterData = nullptr;
    TweenCaseHandle panelCase;
    TweenCaseHandle progressCase;
    TweenCaseHandle lightBeamCase;
};
// Lists the scene references only; progress, character and tween handles are left out because they
// belong to a single showing.
IRONPACT_REFLECT(UICharacterSuggestion, panelRectTransform, nextCharacterText, characterUnlockedText,
                 characterImage, fillbarObject, characterFillImage, lightBeamImage, fillbarImage,
                 unlockedTextObject, continueText, persentageText, continueButton)

}  // namespace Lumaris::Ironpact
