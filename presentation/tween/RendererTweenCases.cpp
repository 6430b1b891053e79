/*
 * Tweens one colour or float of a renderer through a material property block. The DO functions
 * refuse a null block and otherwise start a case. Invoke computes the blended value and
 * DefaultComplete takes the exact result, and both go through Apply, which does the work on the
 * renderer.
 */
#include "presentation/tween/RendererTweenCases.h"

namespace Lumaris {

using Engine::Color;
using Engine::RendererComponent;

RendererTweenCases::PropertyBlockColor::PropertyBlockColor(RendererComponent* renderer, int id,
                                                           BlockHandle block, const Color& result)
    : TweenCaseFunction(renderer, result), materialPropertyBlock(std::move(block)), colorID(id) {
    // Read through the member, since `block` has been moved from by now. The block must not be
    // null, which DOPropertyBlockColor checks.
    startValue = materialPropertyBlock->GetColor(colorID);
}

void RendererTweenCases::PropertyBlockColor::Apply(const Color& value) {
    if (RendererComponent* renderer = Target()) {
        // Read, change, write, in this order: reading first keeps other properties set on the
        // renderer since the last step, which writing back an older block would undo.
        renderer->GetPropertyBlock(*materialPropertyBlock);
        materialPropertyBlock->SetColor(colorID, value);
        renderer->SetPropertyBlock(*materialPropertyBlock);
    }
}

void RendererTweenCases::PropertyBlockColor::Invoke(float) {
    Apply(TweenLerp::Lerp(startValue, resultValue, EasedState()));
}

void RendererTweenCases::PropertyBlockColor::DefaultComplete() {
    Apply(resultValue);
}

RendererTweenCases::PropertyBlockFloat::PropertyBlockFloat(RendererComponent* renderer, int id,
                                                           BlockHandle block, float result)
    : TweenCaseFunction(renderer, result), materialPropertyBlock(std::move(block)), floatID(id) {
    startValue = materialPropertyBlock->GetFloat(floatID);
}

void RendererTweenCases::PropertyBlockFloat::Apply(float value) {
    if (RendererComponent* renderer = Target()) {
        // Rereading on each step also lets a tween of another property on the same renderer run
        // alongside without either losing its value.
        renderer->GetPropertyBlock(*materialPropertyBlock);
        materialPropertyBlock->SetFloat(floatID, value);
        renderer->SetPropertyBlock(*materialPropertyBlock);
    }
}

void RendererTweenCases::PropertyBlockFloat::Invoke(float) {
    Apply(TweenLerp::Lerp(startValue, resultValue, EasedState()));
}

void RendererTweenCases::PropertyBlockFloat::DefaultComplete() {
    Apply(resultValue);
}

TweenHandle<RendererTweenCases::PropertyBlockColor> RendererTweenCases::DOPropertyBlockColor(
    RendererComponent* renderer, int colorID, const BlockHandle& block, const Color& resultValue, float time,
    float delay, bool unscaledTime, UpdateMethod tweenType) {
    // Checked here because the case constructor reads its start value from the block at once.
    if (!block) {
        return {};
    }
    return TweenCaseStart::Start<PropertyBlockColor>(renderer, time, delay, unscaledTime, tweenType, colorID,
                                                     block, resultValue);
}

TweenHandle<RendererTweenCases::PropertyBlockFloat> RendererTweenCases::DOPropertyBlockFloat(
    RendererComponent* renderer, int floatID, const BlockHandle& block, float resultValue, float time,
    float delay, bool unscaledTime, UpdateMethod tweenType) {
    if (!block) {
        return {};
    }
    return TweenCaseStart::Start<PropertyBlockFloat>(renderer, time, delay, unscaledTime, tweenType, floatID,
                                                     block, resultValue);
}

}  // namespace Lumaris
