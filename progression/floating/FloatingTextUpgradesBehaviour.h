/*
 * Declares the upgrade text, whose reflected fields set up the look and timing in data, while the
 * private ones hold the state of the current run.
 */
#pragma once

#include <memory>

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/floating/FloatingTextBaseBehavior.h"

namespace Lumaris {

// An upgrade's text with an icon on a world canvas: pops up, rises and fades, optionally pinned over a
// target while it plays. Only SetIconAndColor recolours it; it reports no end.
class FloatingTextUpgradesBehaviour : public FloatingTextBaseBehavior {
public:
    Engine::Ref<Engine::Transform> containerTransform;
    Engine::Ref<Engine::CanvasGroup> containerCanvasGroup;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Text> floatingText;
    // Measured in the container's local space, since the rise is a local move from zero; the units
    // are those of the canvas, not of the world.
    Engine::Vector3 offset{0.0f, 60.0f, 0.0f};
    // Length of the rise, and with it the life of the text, because the object is switched off
    // when the rise ends.
    float time = 1.0f;
    Ease::Type easing = Ease::Type::SineOut;
    float scaleTime = 0.3f;
    // Takes the place of an easing type for the scale tween and shapes the growth from zero over
    // scaleTime.
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float fadeTime = 1.0f;
    Ease::Type fadeEasing = Ease::Type::QuadIn;

    void Activate(const std::string& text, float scaleMultiplier, const Engine::Color& color) override;
    void SetIconAndColor(std::shared_ptr<Engine::Sprite> icon, const Engine::Color& color);
    void FixToTarget(Engine::Transform* target, const Engine::Vector3& offsetFromTarget);
    void LateUpdate() override;

protected:
    // The label here is a UI Text held in floatingText, not a TextMesh.
    bool UsesTextMesh() const override { return false; }

private:
    void Finish();

    Engine::Ref<Engine::Transform> targetTransform;
    // Added to the target's world position each LateUpdate, so it does not turn or scale with the
    // target.
    Engine::Vector3 targetOffset{0.0f};
    bool fixToTarget = false;
    TweenCaseHandle scaleTween;
    TweenCaseHandle fadeTween;
    TweenCaseHandle moveTween;
};

// A field has to be listed here to be reflected; the pin state and the tween handles are left out
// because they belong to a single run.
IRONPACT_REFLECT_DERIVED(FloatingTextUpgradesBehaviour, FloatingTextBaseBehavior, containerTransform,
                         containerCanvasGroup, iconImage, floatingText, offset, time, easing, scaleTime,
                         scaleAnimationCurve, fadeTime, fadeEasing)

}  // namespace Lumaris
