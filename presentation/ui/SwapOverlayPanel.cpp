/*
 * Sizes and moves a gradient strip that covers the screen during a transition. Init works out the
 * strip's height and resting place from the gradient's fully opaque keys and bakes the gradient
 * into a texture. Show and Hide then only choose the two ends of a move and hand it to Sweep,
 * which keeps one tween at a time. Init has to run before either, since both read the size and
 * center it stores, and it relies on UIController::Init having set the scaler and the tablet flag.
 */
#include "presentation/ui/SwapOverlayPanel.h"

#include <memory>

#include "engine/platform/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "presentation/tween/RectTransformTweenCases.h"
#include "presentation/ui/UIController.h"

namespace Lumaris {

using Engine::Vector2;

namespace {

// Height of the baked texture; the strip stretches it to its full size, so this sets the
// smoothness of the gradient and not the size on screen.
constexpr int STRIP_PIXELS = 100;

}  // namespace

Vector2 SwapOverlayPanel::ScreenSizeInReferenceUnits() const {
    // Without a scaler the reference falls back to 800 x 600. On a phone of 1080 x 1920 pixels
    // that gives 800 x 1422.2 units.
    const Vector2 reference = scaler ? scaler->referenceResolution : Vector2(800.0f, 600.0f);
    // At least one pixel each way, so neither division below can be by zero.
    const float pixelWidth = static_cast<float>(std::max(Engine::Screen::width(), 1));
    const float pixelHeight = static_cast<float>(std::max(Engine::Screen::height(), 1));
    if (UIController::IsTablet()) {
        return Vector2(reference.y * pixelWidth / pixelHeight, reference.y);
    }
    return Vector2(reference.x, reference.x * pixelHeight / pixelWidth);
}

void SwapOverlayPanel::Init() {
    canvas = GetComponent<Engine::Canvas>();
    scaler = UIController::CanvasScaler();
    const Vector2 screen = ScreenSizeInReferenceUnits();

    float firstOpaque = 0.0f;
    float lastOpaque = 1.0f;
    bool found = false;
    // Only keys with an alpha of exactly 1 count. With none, the defaults 0 and 1 stay and the
    // strip is one screen high.
    for (const Engine::GradientAlphaKey& key : gradient.alphaKeys()) {
        if (key.alpha == 1.0f) {
            firstOpaque = found ? firstOpaque : key.time;
            lastOpaque = key.time;
            found = true;
        }
    }
    // One opaque key alone spans nothing: the strip is then one screen high.
    const float span = lastOpaque - firstOpaque;
    // The height is stretched until the opaque part alone is as tall as the screen: opaque keys at
    // 0.25 and 0.75 span 0.5, so a screen of 1000 units needs a strip of 2000. The width goes 10
    // units beyond the screen.
    size = Vector2(screen.x + 10.0f, screen.y / (span > 0.0f ? span : 1.0f));
    center = Vector2(0.0f, ((firstOpaque + lastOpaque) * 0.5f - 0.5f) * size.y);

    if (Engine::RawImage* strip = image.Get()) {
        strip->rectTransform()->SetAnchoredPosition(Vector2(0.0f, size.y));
        strip->rectTransform()->SetSizeDelta(size);
        BuildTexture();
    }
}

// Uses image unchecked, so call it only once the strip is known to exist, as Init does.
void SwapOverlayPanel::BuildTexture() {
    auto texture = std::make_shared<Engine::Texture2D>(1, STRIP_PIXELS);
    texture->wrapMode = Engine::TextureWrapMode::Clamp;
    for (int i = 0; i < STRIP_PIXELS; ++i) {
        // Dividing by 99 and not 100 makes the last pixel sample the gradient at exactly 1.
        texture->SetPixel(0, i,
                          Engine::Color32(gradient.Evaluate(static_cast<float>(i) / (STRIP_PIXELS - 1))));
    }
    texture->Apply();
    image->SetTexture(std::move(texture));
}

void SwapOverlayPanel::Show(float duration, std::function<void()> onCompleted) {
    Sweep(Vector2(0.0f, size.y), center, duration, std::move(onCompleted));
}

void SwapOverlayPanel::Hide(float duration, std::function<void()> onCompleted) {
    Sweep(center, Vector2(0.0f, -size.y), duration, std::move(onCompleted));
}

void SwapOverlayPanel::Sweep(const Vector2& from, const Vector2& to, float duration,
                             std::function<void()> onCompleted) {
    tweenCase.KillActive();
    Engine::RawImage* strip = image.Get();
    // With no strip to move the callback still runs, at once, so a caller waiting on it is not
    // left hanging.
    if (!strip) {
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    // Placed explicitly, so a sweep that cuts another short still starts from its own end point.
    strip->rectTransform()->SetAnchoredPosition(from);
    tweenCase = RectTransformTweenCases::DOAnchoredPosition(strip->rectTransform(), to, duration, 0.0f, true,
                                                            UpdateMethod::PerFrame);
    if (onCompleted) {
        tweenCase.OnComplete(std::move(onCompleted));
    }
}

void SwapOverlayPanel::SetState(bool state) {
    if (Engine::Canvas* own = canvas.Get()) {
        own->SetEnabled(state);
    }
}

void SwapOverlayPanel::SetLoadingState(bool state) {
    if (Engine::GameObject* loading = loadingObject.Get()) {
        loading->SetActive(state);
    }
}

}  // namespace Lumaris
