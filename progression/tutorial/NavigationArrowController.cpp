/*
 * Hands out line arrows from a pool and keeps the live ones in a static list that LateUpdate
 * drives and thins out. The list, its count and the pool belong to the class, not to an instance,
 * so Initialise starts the list afresh and Unload empties everything. Until Initialise has found a
 * prefab there is no pool, and RegisterLineArrow returns null.
 */
#include "progression/tutorial/NavigationArrowController.h"

#include "core/pool/PoolManager.h"

namespace Lumaris::Ironpact {

void NavigationArrowController::Initialise() {
    if (const Engine::ObjectTemplate* prefab = lineArrowPrefab.Get()) {
        lineArrowPool = std::make_unique<Pool>(prefab, LINE_ARROW_POOL_NAME);
    }
    activeArrows.clear();
    activeArrowsCount = 0;
}

std::shared_ptr<LineNavigationArrowCase> NavigationArrowController::RegisterLineArrow(
    Engine::Transform* parent, const Engine::Vector3& target) {
    Engine::GameObject* arrowObject = lineArrowPool ? lineArrowPool->GetPooledObject() : nullptr;
    if (!arrowObject) {
        return nullptr;
    }
    auto arrow = std::make_shared<LineNavigationArrowCase>(parent, arrowObject, target);
    activeArrows.push_back(arrow);
    activeArrowsCount = static_cast<int>(activeArrows.size());
    return arrow;
}

void NavigationArrowController::LateUpdate() {
    if (activeArrowsCount <= 0) {
        return;
    }
    // The index moves on only when the arrow stays. Erasing slot 1 of 3 shifts the old slot 2 into
    // it, and i remains 1, so that arrow still gets its update this frame.
    for (std::size_t i = 0; i < activeArrows.size();) {
        BaseNavigationArrowCase& arrow = *activeArrows[i];
        if (arrow.IsArrowFixed()) {
            arrow.UpdateFixedPosition();
        }
        arrow.LateUpdate();
        if (arrow.IsTargetReached()) {
            activeArrows.erase(activeArrows.begin() + static_cast<std::ptrdiff_t>(i));
            activeArrowsCount = static_cast<int>(activeArrows.size());
            continue;
        }
        ++i;
    }
}

void NavigationArrowController::Unload() {
    activeArrows.clear();
    activeArrowsCount = 0;
    if (lineArrowPool) {
        // PoolManager needs the pool to exist while taking it down, so the owner lets go only
        // afterwards.
        PoolManager::DestroyPool(lineArrowPool.get());
        lineArrowPool.reset();
    }
}

}  // namespace Lumaris::Ironpact
