#pragma once

#include <memory>
#include <vector>

#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderRecordJson.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

struct MeshPair {
    Engine::Ref<Engine::SkinnedMeshRenderer> renderer;
    std::shared_ptr<Engine::Mesh> simpleMesh;
    std::shared_ptr<Engine::Mesh> eliteMesh;
};
IRONPACT_REFLECT(MeshPair, renderer, simpleMesh, eliteMesh)

struct SimpleMeshPair {
    Engine::Ref<Engine::MeshFilter> filter;
    std::shared_ptr<Engine::Mesh> simpleMesh;
    std::shared_ptr<Engine::Mesh> eliteMesh;
};
IRONPACT_REFLECT(SimpleMeshPair, filter, simpleMesh, eliteMesh)

// The two looks of an enemy template: its regular meshes and the armoured ones of its elite.
class EliteCase {
public:
    static constexpr const char* NOT_CONFIGURED_ERROR =
        "[Enemy Behavior] Elite enemy case is not properly configured. Please check if all references are "
        "assigned on enemy script field Elite Case.";

    std::vector<MeshPair> pairs;
    std::vector<SimpleMeshPair> simplePairs;

    void SetElite();
    void SetRegular();
    // Drops every pair with a missing part, logging each, so that the rest still swap.
    void Validate();
};
IRONPACT_REFLECT(EliteCase, pairs, simplePairs)

}  // namespace Lumaris::Ironpact
