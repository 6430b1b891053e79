/*
 * Declares a UI label driven by its age, with references to the parts it fades, moves and writes
 * to. The expected order is Init, any number of UpdateText calls, then Fly; Init can start the
 * cycle again.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Lumaris {

// A "+N" label with an icon that fades in, pulses faster and larger the longer it lives, then flies to a
// point. Nothing in the game spawns it.
class FlyingTextBehavior : public Engine::Behaviour {
public:
    // Base scale at birth; it reaches maxScale at maxDuration seconds and stays there.
    static constexpr float minScale = 1.0f;
    static constexpr float maxScale = 1.5f;
    static constexpr float maxDuration = 10.0f;
    // Height of the pulse added to the base scale, from birth to full age.
    static constexpr float minValue = 0.1f;
    static constexpr float maxValue = 0.2f;
    // Pulses per second: one takes about 1.67 s at birth and 1.33 s at full age.
    static constexpr float minAnimSpeed = 0.6f;
    static constexpr float maxAnimSpeed = 0.75f;

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> image;
    // Read at positions from 0 up to 1, so its keys should cover that range.
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    int Order = 0;

    void Init(Engine::RectTransform* parent, std::shared_ptr<Engine::Sprite> icon,
              const Engine::Vector2& position);
    void UpdateText(int value);
    // `onComplete` may be empty; it runs when the move ends.
    void Fly(const Engine::Vector2& finalPosition, std::function<void()> onComplete);
    void Update() override;

    int Amount() const { return amount; }
    bool IsAlive() const { return isAlive; }

private:
    void FadeTo(float alpha, float duration, float delay);
    void MoveTo(const Engine::Vector2& position, float duration, int easing,
                std::function<void()> onComplete);

    int amount = 0;
    double startTime = 0.0;
    // True from Init until Fly; Update changes the scale only while it is set.
    bool isAlive = false;
};

IRONPACT_REFLECT(FlyingTextBehavior, rectTransform, canvasGroup, text, image, scaleAnimationCurve, Order)

}  // namespace Lumaris
