#pragma once

#include "core/tween/Ease.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Ref.h"
#include "presentation/floating/FloatingTextBaseBehavior.h"

namespace Lumaris {

// A world text that pops up and rises by a fixed offset, then goes back to its pool. It keeps the
// label's authored colour and reports no end.
class FloatingTextFollowBehaviour : public FloatingTextBaseBehavior {
public:
    Engine::Ref<Engine::TextMesh> floatingText;
    Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float time = 1.0f;
    Ease::Type easing = Ease::Type::SineOut;
    float scaleTime = 0.2f;
    Ease::Type scaleEasing = Ease::Type::BackOut;

    void Awake() override;
    void Activate(const std::string& text, float scaleMultiplier, const Engine::Color& color) override;
    const Engine::Vector3& DefaultScale() const { return defaultScale; }

private:
    Engine::Vector3 defaultScale{1.0f};
    TweenCaseHandle scaleTween;
    TweenCaseHandle moveTween;
};

IRONPACT_REFLECT_DERIVED(FloatingTextFollowBehaviour, FloatingTextBaseBehavior, floatingText, offset, time,
                         easing, scaleTime, scaleEasing)

}  // namespace Lumaris
