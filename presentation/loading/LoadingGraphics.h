#pragma once

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Lumaris {

// The loading screen: shows the loading sequence's message; once loading has finished the message and
// the bar go at once, the background fades out and the screen removes itself. It lives across scene
// loads so it covers the game scene while that starts.
class LoadingGraphics : public Engine::Behaviour {
public:
    static constexpr float FADE_DURATION = 0.6f;

    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> backgroundLoadingImage;
    Engine::Ref<Engine::Image> backgroundFillImage;
    Engine::Ref<Engine::CanvasScaler> canvasScaler;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoading(float state, std::string message);
    void OnLoadingFinished();
};

IRONPACT_REFLECT(LoadingGraphics, loadingText, backgroundImage, backgroundLoadingImage, backgroundFillImage,
                 canvasScaler)

}  // namespace Lumaris
