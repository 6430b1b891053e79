#pragma once

#include <string>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Lumaris {

// A toast that fades out by itself or when tapped, and a blocking loading panel with a spinning icon
// and a status text. One instance lives from start-up to exit; later ones stay passive.
class SystemMessage : public Engine::Behaviour {
public:
    static constexpr float LOADING_ICON_SPEED = -50.0f;  // degrees per second, clockwise
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float TAP_FADE_DURATION = 0.3f;

    Engine::Ref<Engine::RectTransform> messagePanelRectTransform;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::GameObject> loadingPanelObject;
    Engine::Ref<Engine::Text> loadingStatusText;
    Engine::Ref<Engine::RectTransform> loadingIconRectTransform;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Dropped while the loading panel is up.
    static void ShowMessage(const std::string& message, float duration = 2.5f);
    static void ShowLoadingPanel();
    static void ChangeLoadingMessage(const std::string& message);
    static void HideLoadingPanel();

    static SystemMessage* Instance() { return floatingMessage; }
    bool IsLoadingActive() const { return isLoadingActive; }

private:
    void OnPanelClicked();
    void FadeOutToast(float delay, float duration);
    void SetToastActive(bool active);

    static SystemMessage* floatingMessage;

    Engine::Ref<Engine::CanvasGroup> messagePanelCanvasGroup;
    TweenCaseHandle animationTweenCase;
    bool isLoadingActive = false;
};

IRONPACT_REFLECT(SystemMessage, messagePanelRectTransform, messageText, loadingPanelObject, loadingStatusText,
                 loadingIconRectTransform)

}  // namespace Lumaris
