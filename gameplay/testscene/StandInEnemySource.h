#pragma once


#include "enemies/IEnemySource.h"

namespace Lumaris::Ironpact {

// A test fixture: one template for every enemy kind a room names.
class StandInEnemySource : public IEnemySource {
public:
    explicit StandInEnemySource(const Engine::ObjectTemplate* enemyPrefab) : prefab(enemyPrefab) {}
    const Engine::ObjectTemplate* GetEnemyPrefab(int /*enemyType*/) const override { return prefab; }

private:
    const Engine::ObjectTemplate* prefab;
};

}  // namespace Lumaris::Ironpact
