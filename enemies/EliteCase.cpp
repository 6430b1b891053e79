/*
 * Switches an enemy between its regular and elite meshes by walking two lists, one for skinned
 * renderers and one for plain mesh filters. Validate belongs before the first swap, because
 * SetElite and SetRegular use the renderer or filter of each pair without testing it. Only meshes
 * are assigned, so the swap can be repeated in either direction.
 */
#include "enemies/EliteCase.h"

#include <stdexcept>
#include <string>

#include "engine/platform/Debug.h"

namespace Lumaris::Ironpact {

namespace {

template <typename Pair, typename IsComplete>
void RemoveIncomplete(std::vector<Pair>& pairs, IsComplete isComplete) {
    // The index moves on only past a kept pair, because erase shifts the next one into slot i.
    // With A, B, C and B incomplete, C is tested at i = 1 and not skipped.
    for (std::size_t i = 0; i < pairs.size();) {
        if (isComplete(pairs[i])) {
            ++i;
            continue;
        }
        Engine::Debug::LogError(EliteCase::NOT_CONFIGURED_ERROR);
        pairs.erase(pairs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace

namespace {

// A mesh made for another skin is refused by the renderer; the enemy keeps the look it had.
void SwapSkinnedMesh(Engine::SkinnedMeshRenderer& renderer, const std::shared_ptr<Engine::Mesh>& mesh) {
    try {
        renderer.SetMesh(mesh);
    } catch (const std::invalid_argument& error) {
        Engine::Debug::LogError(std::string(EliteCase::NOT_CONFIGURED_ERROR) + " " + error.what());
    }
}

}  // namespace

void EliteCase::SetElite() {
    for (MeshPair& pair : pairs) {
        SwapSkinnedMesh(*pair.renderer, pair.eliteMesh);
    }
    for (SimpleMeshPair& pair : simplePairs) {
        pair.filter->SetSharedMesh(pair.eliteMesh);
    }
}

void EliteCase::SetRegular() {
    for (MeshPair& pair : pairs) {
        SwapSkinnedMesh(*pair.renderer, pair.simpleMesh);
    }
    for (SimpleMeshPair& pair : simplePairs) {
        pair.filter->SetSharedMesh(pair.simpleMesh);
    }
}

void EliteCase::Validate() {
    RemoveIncomplete(pairs,
                     [](const MeshPair& pair) { return pair.renderer && pair.simpleMesh && pair.eliteMesh; });
    RemoveIncomplete(simplePairs, [](const SimpleMeshPair& pair) {
        return pair.filter && pair.simpleMesh && pair.eliteMesh;
    });
}

}  // namespace Lumaris::Ironpact
