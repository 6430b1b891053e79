/*
 * Keeps the renderer, the property block and the running fade of one ground line. The block is
 * shared with the fade's callback, which can therefore still write to it after this object is
 * gone.
 */
#pragma once

#include <array>
#include <memory>

#include "core/tween/TweenHandle.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "progression/tutorial/BaseNavigationArrowCase.h"

namespace Lumaris::Ironpact {

// A flat line on the ground from the character toward the target, stopping short of it.
class LineNavigationArrowCase : public BaseNavigationArrowCase {
public:
    // The alpha of a fully shown line; fades run between this and 0.
    static constexpr float DEFAULT_ALPHA = 0.5f;
    // Height of both points in the arrow's local space, which keeps the line level there.
    static constexpr float DEFAULT_LINE_Y = 1.0f;
    static constexpr float FADE_DURATION = 0.4f;
    // How far short of the target the line stops.
    static constexpr float TARGET_GAP = 2.0f;
    static int MATERIAL_ALPHA_HASH();

    LineNavigationArrowCase(Engine::Transform* parentTransform, Engine::GameObject* arrowObject,
                            const Engine::Vector3& targetPosition);

    void LateUpdate() override;
    void DisableArrow() override;
    void PlayerEnteredZone() override;
    void PlayerLeavedZone() override;

    Engine::LineRenderer* ArrowLineRenderer() const { return arrowLineRenderer.Get(); }
    // Reads the current value from the block, so it changes during a fade.
    float Alpha() const;
    const std::array<Engine::Vector3, 2>& LinePositions() const { return linePositions; }

private:
    void RecalculateLine();
    void FadeAlpha(float target, std::function<void()> onFaded = nullptr);

    Engine::Ref<Engine::LineRenderer> arrowLineRenderer;
    std::shared_ptr<Engine::MaterialPropertyBlock> arrowPropertyBlock;
    // Kept so that the next fade can stop this one first.
    TweenCaseHandle fadeTweenCase;
    // Copy of the points last given to the renderer: the near end first, then the end toward the
    // target.
    std::array<Engine::Vector3, 2> linePositions{};
};

}  // namespace Lumaris::Ironpact
