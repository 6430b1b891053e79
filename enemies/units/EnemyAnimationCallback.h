#pragma once

#include <concepts>

#include "enemies/units/EnemyCallbackType.h"
#include "enemies/units/IAnimatorCallbackReceiver.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

// Sits beside the animator of an enemy's body and turns the clip events ("OnHitCallback",
// "OnHitFinishCallback", ...) into OnAnimatorCallback calls on the enemy. Events before Initialise, or
// after the enemy is gone, are dropped.
class EnemyAnimationCallback : public Engine::AnimationEventReceiver {
public:
    EnemyAnimationCallback();

    template <typename Enemy>
    requires std::derived_from<Enemy, Engine::Component> &&
        std::derived_from<Enemy, IAnimatorCallbackReceiver>
    void Initialise(Enemy* enemy) {
        baseEnemyBehavior = enemy;
        receiver = enemy;
    }

    void OnCallbackInvoked(EnemyCallbackType type);

private:
    void Forward(const char* eventName, EnemyCallbackType type);

    Engine::Ref<Engine::Component> baseEnemyBehavior;
    IAnimatorCallbackReceiver* receiver = nullptr;
};
IRONPACT_REFLECT(EnemyAnimationCallback)

}  // namespace Lumaris::Ironpact
