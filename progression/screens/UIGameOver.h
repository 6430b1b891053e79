#pragma once

#include <vector>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "presentation/input/UIGamepadButton.h"
#include "presentation/ui/UIPage.h"
#include "progression/screens/DotsBackground.h"
#include "services/rewards/RewardedVideoButton.h"

namespace Lumaris::Ironpact {

// The game-over page: over dark red dots, "DEFEATED", a revive paid by video or with the revive price,
// and after a pause a tap to continue that replays the level. A revive that was not paid replays too.
class UIGameOver : public UIPage {
public:
    static constexpr float CONTENT_FADE_DELAY = 0.1f;
    static constexpr float CONTENT_FADE = 0.4f;
    static constexpr float BACKGROUND_FADE = 0.5f;
    static constexpr float TAP_TO_CONTINUE_DELAY = 3.0f;
    static constexpr float TAP_TO_CONTINUE_FADE = 0.5f;
    static constexpr float HIDE_CONTENT_FADE = 0.2f;
    static constexpr float HIDE_BACKGROUND_FADE = 0.3f;

    DotsBackground dotsBackground;
    Engine::Ref<Engine::CanvasGroup> contentCanvasGroup;
    Engine::Ref<RewardedVideoButton> reviveButton;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<UIGamepadButton> tapToContinueGamepadButton;
    Engine::Ref<Engine::Text> tapToContinueText;

    void Init() override;
    void OnDestroy() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    // Paid: back into the room; not paid (no video watched, too few coins): the level again.
    void Revive(bool success);
    void Replay();

private:
    void SetButtonsInteractable(bool revive, bool continueToo);
    void OnBackgroundShown();
    void OnTapToContinueShown();
    void KillTweens();

    std::vector<TweenCaseHandle> tweens;
};
IRONPACT_REFLECT(UIGameOver, dotsBackground, contentCanvasGroup, reviveButton, continueButton,
                 tapToContinueGamepadButton, tapToContinueText)

}  // namespace Lumaris::Ironpact
