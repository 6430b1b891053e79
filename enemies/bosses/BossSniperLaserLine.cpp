/*
 * Places, colours and toggles the mesh that draws one laser segment. The methods are const because
 * they change the renderer's objects, not the line itself, and without a renderer they do nothing.
 */
#include "enemies/bosses/BossSniperLaserLine.h"

#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

void BossSniperLaserLine::Init(Engine::MeshRenderer* renderer) {
    meshRenderer = renderer;
}

void BossSniperLaserLine::SetColor(const Engine::Color& color) const {
    if (Engine::MeshRenderer* renderer = meshRenderer.Get()) {
        if (Engine::Material* material = renderer->material()) {
            material->SetColor("_BaseColor", color);
        }
    }
}

void BossSniperLaserLine::SetActive(bool active) const {
    if (Engine::MeshRenderer* renderer = meshRenderer.Get()) {
        renderer->gameObject()->SetActive(active);
    }
}

bool BossSniperLaserLine::IsActive() const {
    const Engine::MeshRenderer* renderer = meshRenderer.Get();
    return renderer && renderer->gameObject()->activeSelf();
}

void BossSniperLaserLine::Initialise(const Engine::Vector3& startPos, const Engine::Vector3& hitPos,
                                     const Engine::Vector3& scale) const {
    Engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) {
        return;
    }
    Engine::Transform* line = renderer->transform();
    // The mesh is placed by its middle: from z = 0 to z = 10 it sits at 5 with a length scale of
    // 10, which fits a mesh one unit long and centred on its pivot.
    line->SetPosition((startPos + hitPos) * 0.5f);
    line->SetLocalScale(scale);
    // Turns the mesh's z axis, which carries the length, along the segment; the two ends must
    // differ to give a direction.
    line->SetRotation(Engine::Quaternions::LookRotation(Engine::Vectors::Normalized(hitPos - startPos)));
}

}  // namespace Lumaris::Ironpact
