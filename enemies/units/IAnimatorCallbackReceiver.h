#pragma once

#include "enemies/units/EnemyCallbackType.h"

namespace Lumaris::Ironpact {

// The owner of an animated enemy body: it acts on the moments its animations mark.
class IAnimatorCallbackReceiver {
public:
    virtual ~IAnimatorCallbackReceiver() = default;

    virtual void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) = 0;
};

}  // namespace Lumaris::Ironpact
