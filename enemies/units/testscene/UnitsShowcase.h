#pragma once

#include <memory>
#include <vector>

#include "enemies/units/HealthbarBehaviour.h"
#include "enemies/units/IHealth.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

// Drives the "Units" test scene: keeps its units' health, lets their bars follow them and, after a
// moment, hurts each unit once so the bars show their trails.
class UnitsShowcase : public Engine::Behaviour {
public:
    static constexpr float HIT_AT = 0.5f;

    // A unit whose bar shows `current` of `max` until the hit takes `damage` off.
    void AddUnit(HealthbarBehaviour* bar, Engine::Transform* unit, float current, float max, float damage,
                 int level, bool isSpecial);

    void Update() override;
    void LateUpdate() override;

private:
    struct Health : IHealth {
        float current = 0.0f;
        float max = 0.0f;
        float CurrentHealth() const override { return current; }
        float MaxHealth() const override { return max; }
    };
    struct Unit {
        Engine::Ref<HealthbarBehaviour> bar;
        std::unique_ptr<Health> health;
        float damage = 0.0f;
    };

    std::vector<Unit> units;
    float elapsed = 0.0f;
    bool hasHit = false;
};

}  // namespace Lumaris::Ironpact
