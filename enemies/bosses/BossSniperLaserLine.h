#pragma once

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"

namespace Engine {
class MeshRenderer;
}

namespace Lumaris::Ironpact {

// One segment of the sniper boss's aim laser: a stretched mesh between two points.
class BossSniperLaserLine {
public:
    void Init(Engine::MeshRenderer* renderer);
    void SetColor(const Engine::Color& color) const;
    void SetActive(bool active) const;
    bool IsActive() const;
    // Spans the segment from start to hit; `scale` is its (thickness, thickness, length).
    void Initialise(const Engine::Vector3& startPos, const Engine::Vector3& hitPos,
                    const Engine::Vector3& scale) const;

private:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};

}  // namespace Lumaris::Ironpact
