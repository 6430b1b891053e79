/*
 * Runs a UI label through its life: Init places it and fades it in, UpdateText writes the amount,
 * and Fly sends it to a point while it shrinks and fades. In between, Update computes a pulsing
 * scale from the label's age. The isAlive flag hands the scale over from Update to the tween
 * started by Fly.
 */
#include "presentation/floating/FlyingTextBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/util/Format.h"

namespace Lumaris {

// The starting alpha is read at the time of the call, not when the delay ends.
void FlyingTextBehavior::FadeTo(float alpha, float duration, float delay) {
    const Engine::Ref<Engine::CanvasGroup> group = canvasGroup;
    if (!group) {
        return;
    }
    Tween::DoFloat(
        group->alpha(), alpha, duration,
        [group](float value) {
            if (group) {
                group->SetAlpha(value);
            }
        },
        delay);
}

void FlyingTextBehavior::MoveTo(const Engine::Vector2& position, float duration, int easing,
                                std::function<void()> onComplete) {
    const Engine::Ref<Engine::RectTransform> rect = rectTransform;
    if (!rect) {
        return;
    }
    const Engine::Vector2 start = rect->anchoredPosition();
    Tween::DoFloat(0.0f, 1.0f, duration,
                   [rect, start, position](float t) {
                       if (rect) {
                           rect->SetAnchoredPosition(start + (position - start) * t);
                       }
                   })
        .SetEasing(static_cast<Ease::Type>(easing))
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

void FlyingTextBehavior::Init(Engine::RectTransform* parent, std::shared_ptr<Engine::Sprite> icon,
                              const Engine::Vector2& position) {
    // Must come before FadeTo below, which takes the current alpha as its start.
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
    // Parent first, since the local scale, rotation and anchored position set next are relative to
    // it.
    transform()->SetParent(parent ? parent->transform() : nullptr);
    transform()->SetLocalScale(Engine::Vector3(1.0f));
    transform()->SetLocalRotation(Engine::kIdentityRotation);
    if (rectTransform) {
        // Starts 50 units below the target, so the label rises into place during the move.
        rectTransform->SetAnchoredPosition(position - Engine::Vector2(0.0f, 50.0f));
    }
    if (image) {
        image->SetSprite(std::move(icon));
    }
    FadeTo(1.0f, 0.2f, 0.0f);
    MoveTo(position, 0.5f, static_cast<int>(Ease::Type::QuadOut), nullptr);
    amount = 0;
    startTime = Engine::Time::time;
    isAlive = true;
}

void FlyingTextBehavior::UpdateText(int value) {
    amount = value;
    if (text) {
        text->SetText(Engine::Format("+{0}", value));
    }
}

void FlyingTextBehavior::Fly(const Engine::Vector2& finalPosition, std::function<void()> onComplete) {
    MoveTo(finalPosition, 0.6f, static_cast<int>(Ease::Type::QuadOutIn), std::move(onComplete));
    TransformTweenCases::DOScale(this, 0.5f, 0.6f).SetEasing(Ease::Type::SineOut);
    // The delay and the fade add up to 0.6 s, so the label vanishes just as the move ends.
    FadeTo(0.0f, 0.2f, 0.4f);
    // Stops Update from overwriting the scale that the tween is now driving.
    isAlive = false;
}

void FlyingTextBehavior::Update() {
    if (!isAlive) {
        return;
    }
    // Subtracted as doubles and narrowed afterwards, which keeps small differences exact late in a
    // long session.
    const float lived = static_cast<float>(Engine::Time::time - startTime);
    const float t = maxDuration == 0.0f ? 0.0f : std::clamp(lived / maxDuration, 0.0f, 1.0f);
    // Squaring the age makes growth slow at first: at 5 s, t is 0.5 and e is 0.25.
    const float e = std::clamp(Ease::Interpolate(t, Ease::Type::QuadIn), 0.0f, 1.0f);
    const float speed = minAnimSpeed + e * (maxAnimSpeed - minAnimSpeed);
    const float phase = lived * speed;
    // The fractional part repeats the curve once per pulse: a phase of 3.1875 is read at 0.1875.
    const float b = scaleAnimationCurve.Evaluate(phase - std::floor(phase));
    // A growing base plus a growing pulse: at 5 s the base is 1.125 and the pulse adds up to
    // 0.125, so the scale swings between 1.125 and 1.25.
    const float scale = minScale + e * (maxScale - minScale) + (minValue + e * (maxValue - minValue)) * b;
    transform()->SetLocalScale(Engine::Vector3(scale));
}

}  // namespace Lumaris
