#pragma once

#include "core/tween/TweenCase.h"
#include "engine/math/Gradient.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Lumaris {

// A ring on the ground growing from 0.1 to its target size while its colour runs along a gradient; at
// the end it is deactivated (back to its pool).
class RingEffectCase : public TweenCase {
public:
    static const int SHADER_SCALE_PROPERTY;
    static const int SHADER_COLOR_PROPERTY;

    RingEffectCase(Engine::GameObject* ring, float size, const Engine::Gradient& gradient);

    bool Validate() override { return ringGameObject.IsAlive(); }
    void Invoke(float deltaTime) override;
    void DefaultComplete() override;

private:
    void Apply(float t, float scale);

    Engine::Ref<Engine::GameObject> ringGameObject;
    Engine::Ref<Engine::RendererComponent> ringMeshRenderer;
    Engine::MaterialPropertyBlock materialPropertyBlock;
    float targetSize;
    Engine::Gradient targetGradient;
};

}  // namespace Lumaris
