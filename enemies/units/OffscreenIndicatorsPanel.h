#pragma once

#include <functional>
#include <vector>

#include "enemies/units/OffscreenEnemyIndicator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

class IEnemyBehavior;

// A rect on the main canvas that keeps one off-screen arrow for each living enemy of the room: an
// arrow appears when an enemy lives (a boss waiting hidden counts as dead until it lands) and goes
// when it dies or the room unloads it. The arrows move inside this rect.
class OffscreenIndicatorsPanel : public Engine::Behaviour {
public:
    using EnemySource = std::function<std::vector<IEnemyBehavior*>()>;

    Engine::RecordRef<Engine::ObjectTemplate> indicatorPrefab;

    // The room's enemies by default.
    void SetEnemySource(EnemySource source) { enemySource = std::move(source); }
    int IndicatorCount() const { return static_cast<int>(indicators.size()); }
    // The arrow of this enemy, or null.
    OffscreenEnemyIndicator* IndicatorOf(const IEnemyBehavior* enemy) const;

    void Awake() override;
    void LateUpdate() override;

private:
    void DropGoneIndicators(const std::vector<IEnemyBehavior*>& enemies);
    void AddMissingIndicators(const std::vector<IEnemyBehavior*>& enemies);

    EnemySource enemySource;
    std::vector<Engine::Ref<OffscreenEnemyIndicator>> indicators;
    bool hasBrokenPrefab = false;
};
IRONPACT_REFLECT(OffscreenIndicatorsPanel, indicatorPrefab)

}  // namespace Lumaris::Ironpact
