#pragma once

#include <memory>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RendererComponent.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of one value in a renderer's property block. The caller's block is shared with the case: each
// step reads the renderer's block into it, sets the value and writes it back, so the caller's block
// always holds what the renderer draws with.
class RendererTweenCases {
public:
    using BlockHandle = std::shared_ptr<Engine::MaterialPropertyBlock>;

    class PropertyBlockColor final : public TweenCaseFunction<Engine::RendererComponent, Engine::Color> {
    public:
        PropertyBlockColor(Engine::RendererComponent* renderer, int colorID, BlockHandle block,
                           const Engine::Color& resultValue);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        void Apply(const Engine::Color& value);

        BlockHandle materialPropertyBlock;
        int colorID;
    };

    class PropertyBlockFloat final : public TweenCaseFunction<Engine::RendererComponent, float> {
    public:
        PropertyBlockFloat(Engine::RendererComponent* renderer, int floatID, BlockHandle block,
                           float resultValue);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        void Apply(float value);

        BlockHandle materialPropertyBlock;
        int floatID;
    };

    // The start value is read from `block` at the call. Empty for no renderer or no block.
    static TweenHandle<PropertyBlockColor> DOPropertyBlockColor(
        Engine::RendererComponent* renderer, int colorID, const BlockHandle& block,
        const Engine::Color& resultValue, float time, float delay = 0.0f, bool unscaledTime = false,
        UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<PropertyBlockFloat> DOPropertyBlockFloat(
        Engine::RendererComponent* renderer, int floatID, const BlockHandle& block, float resultValue,
        float time, float delay = 0.0f, bool unscaledTime = false,
        UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris
