/*
 * Declares two tween cases that share ownership of a material, and the static functions that
 * create and start them. A case samples its start value in its constructor, steps through Invoke
 * and lands on the result in DefaultComplete. Callers get back a handle typed to the case.
 */
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of one named colour or float of a material. A material is not a scene object: the case keeps
// it alive, so it is always valid.
class MaterialTweenCases {
public:
    using MaterialHandle = std::shared_ptr<Engine::Material>;

    class MaterialColor final : public TweenCase {
    public:
        MaterialColor(MaterialHandle material, int colorID, const Engine::Color& resultValue);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Must stay declared ahead of startValue, whose initialiser reads the colour through this
        // pointer.
        MaterialHandle tweenObject;
        int colorID;
        // The colour at construction, so before any delay has run; it is not sampled again.
        Engine::Color startValue;
        Engine::Color resultValue;
    };

    class MaterialFloat final : public TweenCase {
    public:
        // Needs a non-null material, since the constructor reads the current float from it;
        // DoFloat checks this first.
        MaterialFloat(MaterialHandle material, int floatID, float resultValue);
        bool Validate() override { return true; }
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        MaterialHandle tweenObject;
        int floatID;
        float startValue;
        float resultValue;
    };

    // Empty for no material.
    static TweenHandle<MaterialColor> DOColor(const MaterialHandle& material, int colorID,
                                              const Engine::Color& resultValue, float time,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<MaterialFloat> DoFloat(const MaterialHandle& material, int floatID, float resultValue,
                                              float time, float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris
