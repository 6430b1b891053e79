#pragma once

#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "progression/tutorial/LineNavigationArrowCase.h"

namespace Lumaris::Ironpact {

// The pool of line arrows and the list of live arrows, updated once per late frame.
class NavigationArrowController {
public:
    static constexpr const char* LINE_ARROW_POOL_NAME = "Line Navigation Arrow";

    Engine::RecordRef<Engine::ObjectTemplate> lineArrowPrefab;

    void Initialise();

    // Shared with the caller, so a tutorial can still disable its arrow after the list dropped it.
    static std::shared_ptr<LineNavigationArrowCase> RegisterLineArrow(Engine::Transform* parent,
                                                                      const Engine::Vector3& target);
    static void LateUpdate();
    static void Unload();

    static int ActiveArrowsCount() { return activeArrowsCount; }
    static const std::vector<std::shared_ptr<BaseNavigationArrowCase>>& ActiveArrows() {
        return activeArrows;
    }

private:
    static inline std::vector<std::shared_ptr<BaseNavigationArrowCase>> activeArrows;
    static inline int activeArrowsCount = 0;
    static inline std::unique_ptr<Pool> lineArrowPool;
};
IRONPACT_REFLECT(NavigationArrowController, lineArrowPrefab)

}  // namespace Lumaris::Ironpact
