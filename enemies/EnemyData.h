/*
 * Joins a kind's identity, its template, its stats and its display data in one record that can be
 * read from data files. EnemiesDatabase holds these by value and rescales stats in place, so a
 * pointer to a record sees the new numbers.
 */
#pragma once

#include "enemies/EnemyStats.h"
#include "enemies/EnemyType.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Color.h"
#include "engine/reflect/MathJson.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// One enemy kind: its template, its stats and how the interface shows it.
class EnemyData {
public:
    Ironpact::EnemyType enemyType = Ironpact::EnemyType::Pistol;
    Engine::RecordRef<Engine::ObjectTemplate> prefab;
    EnemyStats stats;
    std::string icon;
    Engine::Color iconTint = Engine::Color::white;

    // Hides the enum of the same name inside the class, hence the Ironpact:: in front of the type.
    Ironpact::EnemyType EnemyType() const { return enemyType; }
    const Engine::ObjectTemplate* Prefab() const { return prefab.Get(); }
    EnemyStats& Stats() { return stats; }
    const EnemyStats& Stats() const { return stats; }
    const std::string& Icon() const { return icon; }
    const Engine::Color& IconTint() const { return iconTint; }
};
IRONPACT_REFLECT(EnemyData, enemyType, prefab, stats, icon, iconTint)

}  // namespace Lumaris::Ironpact
