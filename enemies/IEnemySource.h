#pragma once

namespace Engine {
class ObjectTemplate;
}

namespace Lumaris::Ironpact {

// Where a room finds the template of an enemy kind, by its stored `EnemyType` value.
class IEnemySource {
public:
    virtual ~IEnemySource() = default;
    // Null for a kind it does not know.
    virtual const Engine::ObjectTemplate* GetEnemyPrefab(int enemyType) const = 0;

    static IEnemySource* Current() { return current; }
    static void SetCurrent(IEnemySource* source) { current = source; }

private:
    static inline IEnemySource* current = nullptr;
};

}  // namespace Lumaris::Ironpact
