#pragma once

#include "core/tween/TweenHandle.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "presentation/ui/IOverlayPanel.h"

namespace Lumaris {

// The cover used when the scene has no overlay panel: a black image over its canvas, faded linearly.
class DummyOverlayPanel final : public IOverlayPanel {
public:
    explicit DummyOverlayPanel(Engine::Canvas* canvas);

    void Init() override;
    // Also destroys the canvas's object it was made for.
    void Clear() override;
    void Show(float duration, std::function<void()> onCompleted) override;
    void Hide(float duration, std::function<void()> onCompleted) override;
    void SetState(bool state) override;
    // There is no loading indicator.
    void SetLoadingState(bool) override {}

    Engine::Image* Image() const { return image.Get(); }

private:
    void FadeTo(float alpha, float duration, std::function<void()> onCompleted);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> image;
    TweenCaseHandle fadeTweenCase;
};

}  // namespace Lumaris
