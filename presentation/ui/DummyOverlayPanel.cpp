/*
 * Builds a full-canvas black image in code and fades its alpha to cover or uncover the screen.
 * Init has to come before Show or Hide, since it creates the image they fade. SetState switches
 * the canvas separately from the fade.
 */
#include "presentation/ui/DummyOverlayPanel.h"

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "presentation/tween/GraphicTweenCases.h"

namespace Lumaris {

DummyOverlayPanel::DummyOverlayPanel(Engine::Canvas* overlayCanvas) : canvas(overlayCanvas) {}

void DummyOverlayPanel::Init() {
    Engine::RectTransform* rect = Engine::RectTransform::Create("Overlay Image", canvas.Get());
    // Anchors at opposite corners with no extra size make the image follow the canvas at any
    // resolution.
    rect->SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    rect->SetSizeDelta(Engine::Vector2(0.0f));
    rect->gameObject()->SetLayer(canvas->gameObject()->layer());
    image = rect->gameObject()->AddComponent<Engine::Image>();
    // Black from the start but fully transparent, so the first Show has just the alpha to change.
    image->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    image->raycastTarget = true;
}

void DummyOverlayPanel::Clear() {
    // Stopped before the canvas object, and the image under it, is destroyed.
    fadeTweenCase.KillActive();
    if (Engine::Canvas* own = canvas.Get()) {
        Engine::Destroy(own->gameObject());
    }
}

void DummyOverlayPanel::Show(float duration, std::function<void()> onCompleted) {
    FadeTo(1.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::Hide(float duration, std::function<void()> onCompleted) {
    FadeTo(0.0f, duration, std::move(onCompleted));
}

void DummyOverlayPanel::FadeTo(float alpha, float duration, std::function<void()> onCompleted) {
    fadeTweenCase.KillActive();
    // No delay, and on unscaled time, so the cover also moves while game time is stopped.
    fadeTweenCase = GraphicTweenCases::DOFade(image.Get(), alpha, duration, 0.0f, true);
    if (onCompleted) {
        fadeTweenCase.OnComplete(std::move(onCompleted));
    }
}

void DummyOverlayPanel::SetState(bool state) {
    if (Engine::Canvas* own = canvas.Get()) {
        own->SetEnabled(state);
    }
}

}  // namespace Lumaris
