#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

class IEnemyBehavior;

// An enemy kept across frames: reads as null once the enemy's component is destroyed, so a target or
// a detected enemy never dangles.
class EnemyHandle {
public:
    EnemyHandle() = default;
    explicit EnemyHandle(IEnemyBehavior* target);

    IEnemyBehavior* Get() const { return component.IsAlive() ? enemy : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool Is(const IEnemyBehavior* other) const { return other != nullptr && Get() == other; }
    // The enemy's object, also while it is being destroyed.
    Engine::GameObject* Owner() const {
        const Engine::Component* alive = component.Get();
        return alive ? alive->gameObject() : nullptr;
    }
    void Reset() {
        component.Reset();
        enemy = nullptr;
    }

private:
    Engine::Ref<Engine::Component> component;
    IEnemyBehavior* enemy = nullptr;
};

}  // namespace Lumaris::Ironpact
