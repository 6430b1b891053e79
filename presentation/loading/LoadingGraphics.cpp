/*
 * Shows loading messages for as long as the component is enabled, then takes the screen down when
 * loading finishes. Each linked part is optional and is checked before use. The screen outlives
 * scene changes, so it must destroy itself at the end.
 */
#include "presentation/loading/LoadingGraphics.h"

#include "core/loading/GameLoading.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "presentation/tween/GraphicTweenCases.h"
#include "presentation/ui/UIUtils.h"

namespace Lumaris {

void LoadingGraphics::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
    if (canvasScaler) {
        UIUtils::MatchSize(*canvasScaler);
    }
    if (loadingText) {
        loadingText->SetText("Loading..");
    }
}

void LoadingGraphics::OnEnable() {
    GameLoading::OnLoading.Add(this, &LoadingGraphics::OnLoading);
    GameLoading::OnLoadingFinished.Add(this, &LoadingGraphics::OnLoadingFinished);
}

// Mirrors OnEnable, so a disabled or destroyed screen is not called back.
void LoadingGraphics::OnDisable() {
    GameLoading::OnLoading.Remove(this, &LoadingGraphics::OnLoading);
    GameLoading::OnLoadingFinished.Remove(this, &LoadingGraphics::OnLoadingFinished);
}

// The progress value is not used; only the text changes.
void LoadingGraphics::OnLoading(float /*state*/, std::string message) {
    if (loadingText) {
        loadingText->SetText(std::move(message));
    }
}

void LoadingGraphics::OnLoadingFinished() {
    // The game shows through as the background fades: a fading message would lie over its labels.
    if (loadingText) {
        loadingText->gameObject()->SetActive(false);
    }
    for (Engine::Image* image : {backgroundLoadingImage.Get(), backgroundFillImage.Get()}) {
        if (image) {
            image->gameObject()->SetActive(false);
        }
    }
    // The callback holds a reference to the object and tests it, so it does nothing if the screen
    // is already gone when the fade ends.
    Engine::Ref<Engine::GameObject> screen = gameObject();
    auto destroyScreen = [screen] {
        if (screen) {
            Engine::Destroy(screen.Get());
        }
    };
    if (backgroundImage) {
        GraphicTweenCases::DOFade(backgroundImage.Get(), 0.0f, FADE_DURATION, 0.0f, true)
            .OnComplete(destroyScreen);
    } else {
        // Without a background there is no fade to wait for, so the screen goes at once.
        destroyScreen();
    }
}

}  // namespace Lumaris
