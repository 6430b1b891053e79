/*
 * Drives one ring as a tween: each step turns the eased progress into a scale and a gradient
 * colour, and completion sets the final values and switches the ring off. The colour goes through
 * a property block on the renderer.
 */
#include "presentation/particles/RingEffectCase.h"

#include "engine/render/PropertySet.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

const int RingEffectCase::SHADER_SCALE_PROPERTY = Engine::PropertySet::PropertyToID("_Scale");
const int RingEffectCase::SHADER_COLOR_PROPERTY = Engine::PropertySet::PropertyToID("_Color");

RingEffectCase::RingEffectCase(Engine::GameObject* ring, float size, const Engine::Gradient& gradient)
    : ringGameObject(ring),
      ringMeshRenderer(ring ? ring->GetComponentInChildren<Engine::RendererComponent>(true) : nullptr),
      targetSize(size),
      targetGradient(gradient) {
    parentObject = ring;
    if (Engine::RendererComponent* renderer = ringMeshRenderer.Get()) {
        renderer->GetPropertyBlock(materialPropertyBlock);
        // Gives the ring its starting colour before the first step, so a reused ring does not show
        // the colour of its last run.
        materialPropertyBlock.SetColor(SHADER_COLOR_PROPERTY, targetGradient.Evaluate(0.0f));
        renderer->SetPropertyBlock(materialPropertyBlock);
    }
}

void RingEffectCase::Apply(float t, float scale) {
    Engine::GameObject* ring = ringGameObject.Get();
    if (!ring) {
        return;
    }
    ring->transform()->SetLocalScale(Engine::Vector3(scale));
    if (Engine::RendererComponent* renderer = ringMeshRenderer.Get()) {
        // The block is read back first, so other properties set on the renderer survive the write.
        renderer->GetPropertyBlock(materialPropertyBlock);
        materialPropertyBlock.SetColor(SHADER_COLOR_PROPERTY, targetGradient.Evaluate(t));
        renderer->SetPropertyBlock(materialPropertyBlock);
    }
}

void RingEffectCase::Invoke(float) {
    const float t = EasedState();
    // With a target size of 5 the scale is 0.1 at t = 0, 2.55 at t = 0.5 and 5 at t = 1.
    Apply(t, 0.1f + t * (targetSize - 0.1f));
}

void RingEffectCase::DefaultComplete() {
    Apply(1.0f, targetSize);
    if (Engine::GameObject* ring = ringGameObject.Get()) {
        ring->SetActive(false);
    }
}

}  // namespace Lumaris
