/*
 * Owns the health values that the bars read, lowers them once when HIT_AT is reached, and moves
 * the bars in LateUpdate, after the frame's Update calls.
 */
#include "enemies/units/testscene/UnitsShowcase.h"

#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"

namespace Lumaris::Ironpact {

void UnitsShowcase::AddUnit(HealthbarBehaviour* bar, Engine::Transform* unit, float current, float max,
                            float damage, int level, bool isSpecial) {
    // Allocated separately because the bar is given a raw pointer: when `units` grows, its entries
    // move but the Health object stays put.
    auto health = std::make_unique<Health>();
    health->current = current;
    health->max = max;
    bar->Initialise(unit, health.get(), true, bar->HealthbarOffset(), level, isSpecial);
    units.push_back({bar, std::move(health), damage});
}

void UnitsShowcase::Update() {
    elapsed += Engine::Time::deltaTime;
    if (hasHit || elapsed < HIT_AT) {
        return;
    }
    hasHit = true;
    for (Unit& unit : units) {
        // The value drops before the bar is notified, so the bar reads the new health.
        unit.health->current -= unit.damage;
        if (HealthbarBehaviour* bar = unit.bar.Get()) {
            bar->OnHealthChanged();
        }
    }
    Engine::Debug::Log("Units: hit");
}

void UnitsShowcase::LateUpdate() {
    for (const Unit& unit : units) {
        if (HealthbarBehaviour* bar = unit.bar.Get()) {
            bar->FollowUpdate();
        }
    }
}

}  // namespace Lumaris::Ironpact
