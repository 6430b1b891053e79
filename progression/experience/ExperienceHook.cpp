/*
 * Forwards calls to the functions held in current, testing both the hook and the single function
 * first, because calling an empty std::function throws.
 */
#include "progression/experience/ExperienceHook.h"

#include "engine/platform/Debug.h"

namespace Lumaris::Ironpact {

void ExperienceHook::GainXPPoints(int amount) {
    if (!current || !current->gainXPPoints) {
        Engine::Debug::LogWarning("[Experience] No experience module; " + std::to_string(amount) +
                                  " experience not credited");
        return;
    }
    current->gainXPPoints(amount);
}

// No value means no experience module, which a caller can tell apart from a player with 0 points.
std::optional<int> ExperienceHook::ExperiencePoints() {
    if (!current || !current->experiencePoints) {
        return std::nullopt;
    }
    return current->experiencePoints();
}

std::optional<int> ExperienceHook::GetXpPointsRequiredForLevel(int level) {
    if (!current || !current->xpPointsRequiredForLevel) {
        return std::nullopt;
    }
    return current->xpPointsRequiredForLevel(level);
}

}  // namespace Lumaris::Ironpact
