/*
 * Draws a two-point line from the character toward the target and fades it through the alpha in a
 * material property block. LateUpdate moves the line object to the character, turns it and then
 * measures the length again. Every change of visibility goes through FadeAlpha, which replaces the
 * fade in progress; DisableArrow is the final one and deactivates the object when it ends.
 */
#include "progression/tutorial/LineNavigationArrowCase.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/extensions/DistanceToggle.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenExtensions.h"
#include "engine/render/PropertySet.h"

namespace Lumaris::Ironpact {

namespace {

void WriteAlpha(Engine::LineRenderer* renderer, Engine::MaterialPropertyBlock& block, float alpha) {
    // The block is updated even when the renderer is gone, so Alpha() still reports the last value
    // written.
    block.SetFloat(LineNavigationArrowCase::MATERIAL_ALPHA_HASH(), alpha);
    if (renderer) {
        renderer->SetPropertyBlock(block);
    }
}

}  // namespace

int LineNavigationArrowCase::MATERIAL_ALPHA_HASH() {
    // Looked up on the first call and then reused.
    static const int hash = Engine::PropertySet::PropertyToID("_Alpha");
    return hash;
}

// arrowObject must not be null, as the initialiser list already reads a component from it.
LineNavigationArrowCase::LineNavigationArrowCase(Engine::Transform* parent, Engine::GameObject* arrowObject,
                                                 const Engine::Vector3& target)
    : BaseNavigationArrowCase(parent, arrowObject, target),
      arrowLineRenderer(arrowObject->GetComponent<Engine::LineRenderer>()),
      arrowPropertyBlock(std::make_shared<Engine::MaterialPropertyBlock>()) {
    FaceTarget();
    if (Engine::LineRenderer* line = arrowLineRenderer.Get()) {
        // Points are local to the arrow object, so moving and turning that object carries the line
        // along.
        line->useWorldSpace = false;
        line->SetPositionCount(2);
    }
    // Alpha has to be 0 before FadeAlpha is called, because the fade starts from the value in the
    // block.
    WriteAlpha(arrowLineRenderer.Get(), *arrowPropertyBlock, 0.0f);
    RecalculateLine();
    FadeAlpha(DEFAULT_ALPHA);
}

float LineNavigationArrowCase::Alpha() const {
    return arrowPropertyBlock->GetFloat(MATERIAL_ALPHA_HASH());
}

void LineNavigationArrowCase::RecalculateLine() {
    const Engine::Transform* parent = parentTransform.Get();
    const float distance = parent ? glm::length(targetPosition - parent->position()) : 0.0f;
    // Never behind the character: a target closer than the gap gets no line at all.
    const float length = std::max(0.0f, distance - TARGET_GAP);
    linePositions[0] = Engine::Vector3(0.0f, DEFAULT_LINE_Y, 0.0f);
    linePositions[1] = Engine::Vector3(0.0f, DEFAULT_LINE_Y, length);
    if (Engine::LineRenderer* line = arrowLineRenderer.Get()) {
        line->SetPosition(0, linePositions[0]);
        line->SetPosition(1, linePositions[1]);
    }
}

void LineNavigationArrowCase::LateUpdate() {
    Engine::Transform* arrow = arrowTransform.Get();
    const Engine::Transform* parent = parentTransform.Get();
    if (arrow && parent) {
        arrow->SetPosition(parent->position());
    }
    FaceTarget();
    RecalculateLine();
}

// The tween outlives nothing it touches: it holds the block and a handle to the renderer, never this case.
void LineNavigationArrowCase::FadeAlpha(float target, std::function<void()> onFaded) {
    // Two fades running together would both write to the same block. The new one starts from the
    // current alpha, so a fade cut off at 0.2 goes on from 0.2 without a jump.
    TweenExtensions::KillActive(fadeTweenCase);
    Engine::Ref<Engine::LineRenderer> line = arrowLineRenderer;
    std::shared_ptr<Engine::MaterialPropertyBlock> block = arrowPropertyBlock;
    fadeTweenCase = Tween::DoFloat(Alpha(), target, FADE_DURATION,
                                   [line, block](float alpha) { WriteAlpha(line.Get(), *block, alpha); });
    if (onFaded) {
        fadeTweenCase.OnComplete(std::move(onFaded));
    }
}

void LineNavigationArrowCase::PlayerEnteredZone() {
    isVisible = true;
    FadeAlpha(0.0f);
}

void LineNavigationArrowCase::PlayerLeavedZone() {
    isVisible = false;
    FadeAlpha(DEFAULT_ALPHA);
}

void LineNavigationArrowCase::DisableArrow() {
    // Only the first call has an effect; a repeat would restart the fade.
    if (isTargetReached) {
        return;
    }
    isVisible = false;
    isTargetReached = true;
    isShowing = false;
    // A later zone call would replace the closing fade, so the case leaves the distance toggle
    // before that fade begins.
    DistanceToggle::RemoveObject(this);
    // The callback keeps a handle, not this case, and checks it, since the arrow may be gone when
    // the fade ends.
    Engine::Ref<Engine::Transform> arrow = arrowTransform;
    FadeAlpha(0.0f, [arrow] {
        if (Engine::Transform* object = arrow.Get()) {
            object->gameObject()->SetActive(false);
        }
    });
}

}  // namespace Lumaris::Ironpact
