#pragma once

namespace Lumaris::Ironpact {

class IEnemyBehavior;

// Who hears from an enemy detector that the closest living enemy changed (null: none left).
class IEnemyDetector {
public:
    virtual ~IEnemyDetector() = default;
    virtual void OnCloseEnemyChanged(IEnemyBehavior* enemy) = 0;
};

}  // namespace Lumaris::Ironpact
