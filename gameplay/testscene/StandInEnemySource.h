#pragma once

#include "enemies/IEnemySource.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris::Ironpact {

// A test fixture: one stand-in template for every enemy kind a room names, while it exists.
class StandInEnemySource : public Engine::Behaviour, public IEnemySource {
public:
    Engine::RecordRef<Engine::ObjectTemplate> enemyPrefab;

    void Awake() override { SetCurrent(this); }
    void OnDestroy() override;
    const Engine::ObjectTemplate* GetEnemyPrefab(int /*enemyType*/) const override {
        return enemyPrefab.Get();
    }
};
IRONPACT_REFLECT(StandInEnemySource, enemyPrefab)

}  // namespace Lumaris::Ironpact
