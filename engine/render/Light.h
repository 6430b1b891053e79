#pragma once

#include "engine/math/Color32.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

enum class LightType { Directional };

// A light shining along its transform's +Z. Lit materials add up to four enabled lights on top of
// the ambient light (RenderSettings).
class Light : public Behaviour {
public:
    Light() = default;
    ~Light() override;

    static constexpr int kMaxLights = 4;

    LightType type = LightType::Directional;
    Color color = Color::white;
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
