#pragma once

#include "enemies/IEnemyBehavior.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

// An enemy kept across frames: reads as null once the enemy's object is destroyed, so a projectile or
// a list of targets never reaches a freed enemy.
class EnemyRef {
public:
    EnemyRef() = default;
    explicit EnemyRef(IEnemyBehavior* enemy) : behavior(enemy) {
        if (enemy && enemy->EnemyTransform()) {
            object = enemy->EnemyTransform()->gameObject();
        } else {
            behavior = nullptr;
        }
    }

    IEnemyBehavior* Get() const { return object ? behavior : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool Is(const IEnemyBehavior* other) const { return other != nullptr && Get() == other; }

private:
    Engine::Ref<Engine::GameObject> object;
    IEnemyBehavior* behavior = nullptr;
};

}  // namespace Lumaris::Ironpact
