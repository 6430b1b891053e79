#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/EnumValues.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Blend interpolates between neighbouring keys; Fixed takes the colour of the next key at or after t.
enum class GradientMode { Blend, Fixed };
IRONPACT_ENUM(GradientMode, Blend, Fixed)

// Colour over [0, 1] from colour keys and, separately, alpha keys. Without keys it is opaque white.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;

    GradientMode mode = GradientMode::Blend;

private:
    Color EvaluateColor(float time) const;
    float EvaluateAlpha(float time) const;

    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace Engine
