/*
 * Runs one routine that compares each registered toggle with the player's position every frame and
 * reports changes of zone. All state is static, so there is one player and one list for the whole
 * program. Initialise must come before registration because it empties the list, and it needs the
 * tween module to run the routine.
 */
#include "core/extensions/DistanceToggle.h"

#include <algorithm>

#include "core/tween/Tween.h"

namespace Lumaris {

// Holds plain pointers and owns none of them, so a toggle must be removed before it is destroyed.
std::vector<IDistanceToggle*> DistanceToggle::distanceToggles;
int DistanceToggle::distanceTogglesCount = 0;
bool DistanceToggle::isActive = false;
Engine::Ref<Engine::Transform> DistanceToggle::playerTransform;
Engine::RoutineHandle DistanceToggle::updateRoutine;

void DistanceToggle::Initialise(Engine::Transform* player) {
    playerTransform = player;
    distanceToggles.clear();
    distanceTogglesCount = 0;
    isActive = true;
    Tween::StopCustomRoutine(updateRoutine);  // a second call restarts the check, never runs two
    updateRoutine = Tween::InvokeRoutine(UpdateRoutine());
}

void DistanceToggle::AddObject(IDistanceToggle* toggle) {
    distanceToggles.push_back(toggle);
    distanceTogglesCount = static_cast<int>(distanceToggles.size());
}

void DistanceToggle::RemoveObject(IDistanceToggle* toggle) {
    // Removes every entry equal to the pointer, so a toggle added twice is gone after one call; an
    // unknown pointer changes nothing.
    std::erase(distanceToggles, toggle);
    distanceTogglesCount = static_cast<int>(distanceToggles.size());
}

bool DistanceToggle::IsInRange(const IDistanceToggle& toggle) {
    // With no player every toggle counts as out of range, so those showing are told that the
    // player left.
    if (!playerTransform) {
        return false;
    }
    const Engine::Vector3 offset = playerTransform->position() - toggle.DistancePointPosition();
    // Height is ignored and the border counts as inside: an offset of (3, 50, 4) has length 5 and
    // is in range for a distance of 5.
    return glm::length(Engine::Vector2(offset.x, offset.z)) <= toggle.ShowingDistance();
}

void DistanceToggle::Unload() {
    Tween::StopCustomRoutine(updateRoutine);
    updateRoutine = {};
    isActive = false;
}

Engine::Routine DistanceToggle::UpdateRoutine() {
    while (true) {
        if (isActive) {
            CheckZones();
        }
        co_await Engine::NextFrame{};
    }
}

void DistanceToggle::CheckZones() {
    // A copy: a toggle may unregister itself from its zone call.
    const std::vector<IDistanceToggle*> toggles = distanceToggles;
    for (IDistanceToggle* toggle : toggles) {
        if (!toggle->IsVisible()) {
            continue;
        }
        const bool inRange = IsInRange(*toggle);
        // Only a mismatch between showing and range triggers a call. The toggle has to update
        // IsShowing in response, or the same call repeats on the next frame.
        if (toggle->IsShowing() && !inRange) {
            toggle->PlayerLeavedZone();
        } else if (!toggle->IsShowing() && inRange) {
            toggle->PlayerEnteredZone();
        }
    }
}

}  // namespace Lumaris
