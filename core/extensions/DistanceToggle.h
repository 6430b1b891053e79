#pragma once

#include <vector>

#include "core/extensions/IDistanceToggle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

// Tells registered toggles when the player walks into or out of their showing distance, checked once a
// frame on the horizontal plane.
class DistanceToggle {
public:
    static void Initialise(Engine::Transform* playerTransform);
    static void AddObject(IDistanceToggle* toggle);
    static void RemoveObject(IDistanceToggle* toggle);
    static bool IsInRange(const IDistanceToggle& toggle);

    static bool IsActive() { return isActive; }
    static int Count() { return distanceTogglesCount; }
    static void Enable() { isActive = true; }
    static void Disable() { isActive = false; }
    static void Unload();

private:
    static Engine::Routine UpdateRoutine();
    static void CheckZones();

    static std::vector<IDistanceToggle*> distanceToggles;
    static int distanceTogglesCount;
    static bool isActive;
    static Engine::Ref<Engine::Transform> playerTransform;
    static Engine::RoutineHandle updateRoutine;
};

}  // namespace Lumaris
