#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"
#include "engine/reflect/MathJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "presentation/ui/IOverlayPanel.h"

namespace Lumaris {

// A cover made of a tall gradient strip swept down across the screen: in from above until its opaque
// band covers the screen, then on out below.
class SwapOverlayPanel : public Engine::Behaviour, public IOverlayPanel {
public:
    Engine::Ref<Engine::RawImage> image;
    Engine::Gradient gradient;
    Engine::Ref<Engine::GameObject> loadingObject;

    void Init() override;
    void Clear() override { tweenCase.KillActive(); }
    void Show(float duration, std::function<void()> onCompleted) override;
    void Hide(float duration, std::function<void()> onCompleted) override;
    void SetState(bool state) override;
    void SetLoadingState(bool state) override;

    const Engine::Vector2& Size() const { return size; }
    const Engine::Vector2& Center() const { return center; }

private:
    // The screen in reference units: the height matches on a tablet, the width on a phone.
    Engine::Vector2 ScreenSizeInReferenceUnits() const;
    void BuildTexture();
    void Sweep(const Engine::Vector2& from, const Engine::Vector2& to, float duration,
               std::function<void()> onCompleted);

    Engine::Vector2 size{0.0f};
    Engine::Vector2 center{0.0f};
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::CanvasScaler> scaler;
    TweenCaseHandle tweenCase;
};

IRONPACT_REFLECT(SwapOverlayPanel, image, gradient, loadingObject)

}  // namespace Lumaris
