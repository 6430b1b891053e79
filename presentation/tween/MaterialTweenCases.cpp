/*
 * Animates a colour or a float of a material from its value at the call to a given result. Each DO
 * function hands its arguments to StartOn, which builds the case, configures it and starts it. The
 * case then writes an interpolated value on each Invoke and the exact result on completion.
 */
#include "presentation/tween/MaterialTweenCases.h"

namespace Lumaris {
namespace {

template <typename TCase, typename... Args>
TweenHandle<TCase> StartOn(const MaterialTweenCases::MaterialHandle& material, float time, float delay,
                           bool unscaledTime, UpdateMethod tweenType, Args&&... args) {
    // Checked before construction, because the case constructors read the start value through the
    // pointer at once.
    if (!material) {
        return {};
    }
    auto tweenCase = std::make_shared<TCase>(material, std::forward<Args>(args)...);
    // Delay, duration and update settings go in before StartTween takes the case over. The start
    // value was already sampled in the constructor, so a change to the material during the delay
    // does not move it.
    tweenCase->SetDelay(delay).SetDuration(time).SetUpdateMethod(tweenType).SetUnscaledMode(unscaledTime);
    return Tween::StartTween(std::move(tweenCase));
}

}  // namespace

// Members initialise in declaration order, so tweenObject is set before startValue reads through
// it; `material` itself is moved from by then.
MaterialTweenCases::MaterialColor::MaterialColor(MaterialHandle material, int id, const Engine::Color& result)
    : tweenObject(std::move(material)),
      colorID(id),
      startValue(tweenObject->GetColor(id)),
      resultValue(result) {}

void MaterialTweenCases::MaterialColor::Invoke(float) {
    tweenObject->SetColor(colorID, TweenLerp::Lerp(startValue, resultValue, EasedState()));
}

void MaterialTweenCases::MaterialColor::DefaultComplete() {
    tweenObject->SetColor(colorID, resultValue);
}

MaterialTweenCases::MaterialFloat::MaterialFloat(MaterialHandle material, int id, float result)
    : tweenObject(std::move(material)),
      floatID(id),
      startValue(tweenObject->GetFloat(id)),
      resultValue(result) {}

void MaterialTweenCases::MaterialFloat::Invoke(float) {
    tweenObject->SetFloat(floatID, TweenLerp::Lerp(startValue, resultValue, EasedState()));
}

void MaterialTweenCases::MaterialFloat::DefaultComplete() {
    tweenObject->SetFloat(floatID, resultValue);
}

TweenHandle<MaterialTweenCases::MaterialColor> MaterialTweenCases::DOColor(
    const MaterialHandle& material, int colorID, const Engine::Color& resultValue, float time, float delay,
    bool unscaledTime, UpdateMethod tweenType) {
    return StartOn<MaterialColor>(material, time, delay, unscaledTime, tweenType, colorID, resultValue);
}

TweenHandle<MaterialTweenCases::MaterialFloat> MaterialTweenCases::DoFloat(const MaterialHandle& material,
                                                                           int floatID, float resultValue,
                                                                           float time, float delay,
                                                                           bool unscaledTime,
                                                                           UpdateMethod tweenType) {
    return StartOn<MaterialFloat>(material, time, delay, unscaledTime, tweenType, floatID, resultValue);
}

}  // namespace Lumaris
