/*
 * Declares the in-level page, its widget references and the state it keeps between calls. The
 * level code is expected to call InitRoomsUI before UpdateReachedRoomUI, since the first builds
 * the list that the second indexes. Button handlers drive pausing and leaving, both of which end
 * up changing the global time scale.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/pool/PoolGeneric.h"
#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/input/AttackButtonBehavior.h"
#include "presentation/input/Joystick.h"
#include "presentation/ui/UIPage.h"
#include "progression/screens/UIRoomIndicator.h"

namespace Lumaris::LevelSystem {
// A forward declaration is enough here because RoomData appears only inside a reference parameter;
// the .cpp includes the full type.
class RoomData;
}

namespace Lumaris::Ironpact {

// The page shown while a level is played: joystick, room dots, coins, and the pause button whose panel
// stops game time and offers to resume or leave the level.
class UIGame : public UIPage {
public:
    static constexpr float PAUSE_FADE_DURATION = 0.3f;
    static constexpr float GAMEPAD_TAGS_DELAY = 0.3f;
    static constexpr float EXIT_OVERLAY_DURATION = 0.3f;

    Engine::Ref<Joystick> joystick;
    Engine::Ref<AttackButtonBehavior> attackButton;
    Engine::Ref<Engine::RectTransform> floatingTextHolder;
    Engine::Ref<Engine::Text> areaText;
    Engine::Ref<Engine::Transform> roomsHolder;
    Engine::RecordRef<Engine::ObjectTemplate> roomIndicatorUIPrefab;
    Engine::Ref<Engine::Image> fadeImage;
    Engine::Ref<Engine::Text> coinsText;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::GameObject> pausePanelObject;
    Engine::Ref<Engine::CanvasGroup> pausePanelCanvasGroup;
    Engine::Ref<Engine::Button> pauseResumeButton;
    Engine::Ref<Engine::Button> pauseExitButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Replaces the whole row of dots, sets the reached room back to 0 and lights the first dot.
    void InitRoomsUI(const std::vector<LevelSystem::RoomData>& rooms);
    // Takes any index, negative ones included, and wraps it onto the existing dots.
    void UpdateReachedRoomUI(int index);
    void UpdateCoinsText(int amount);
    // Sets startAlpha at once, then fades to targetAlpha. An empty callback is allowed.
    void FadeAnimation(float time, float startAlpha, float targetAlpha, Ease::Type easing,
                       std::function<void()> callback, bool disableOnComplete);

    void OnPauseButtonClicked();
    void OnResumeButtonClicked();
    void OnExitButtonClicked();

    // This and the other pointer accessors return null when the widget is not assigned.
    Joystick* GetJoystick() const { return joystick.Get(); }
    Engine::RectTransform* FloatingTextHolder() const { return floatingTextHolder.Get(); }
    Engine::Button* PauseButton() const { return pauseButton.Get(); }
    // The reference is to the live list, which InitRoomsUI clears and refills, so do not hold
    // iterators across that call.
    const std::vector<Engine::Ref<UIRoomIndicator>>& RoomIndicators() const { return roomIndicators; }
    // The index last passed to UpdateReachedRoomUI since the level was loaded.
    int ReachedRoom() const { return reachedRoom; }
    bool IsPaused() const;

private:
    // Runs onFaded after the fade, or at once if there is no canvas group.
    void FadePausePanel(float from, float to, std::function<void()> onFaded);
    void ReturnToMenu();

    // Kept in room order, so position 0 is the first room.
    std::vector<Engine::Ref<UIRoomIndicator>> roomIndicators;
    // Created in Awake and released in OnDestroy; null if the dot prefab is missing.
    std::unique_ptr<PoolGeneric<UIRoomIndicator>> roomIndicatorsPool;
    int reachedRoom = 0;
    // Three separate handles, so that stopping a pause fade leaves the screen fade and the gamepad
    // switch running.
    TweenCaseHandle pauseFadeCase;
    TweenCaseHandle fadeImageCase;
    TweenCaseHandle gamepadTagsCall;
};
// The list names the public widget fields, not the pool, the tween handles or the dots.
IRONPACT_REFLECT(UIGame, joystick, attackButton, floatingTextHolder, areaText, roomsHolder,
                 roomIndicatorUIPrefab, fadeImage, coinsText, pauseButton, pausePanelObject,
                 pausePanelCanvasGroup, pauseResumeButton, pauseExitButton)

}  // namespace Lumaris::Ironpact
