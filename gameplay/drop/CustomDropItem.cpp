/*
 * Builds, serves and destroys the pool behind one kind of drop; before Initialise and after Unload
 * there is no pool and requests yield null.
 */
#include "gameplay/drop/CustomDropItem.h"

#include "core/pool/PoolManager.h"
#include "engine/util/Format.h"

namespace Lumaris::LevelSystem {
namespace {

const char* KindName(Ironpact::DropableItemType type) {
    switch (type) {
        case Ironpact::DropableItemType::Currency:
            return "Currency";
        case Ironpact::DropableItemType::WeaponCard:
            return "WeaponCard";
        case Ironpact::DropableItemType::Heal:
            return "Heal";
        case Ironpact::DropableItemType::None:
            break;
    }
    return "None";
}

}  // namespace

void CustomDropItem::Initialise() {
    // A template passed to the constructor wins over `prefab`. A WeaponCard item names its pool
    // "Drop_WeaponCard".
    pool = std::make_shared<Pool>(original ? original : prefab.Get(),
                                  Engine::Format(POOL_NAME_FORMAT, KindName(dropableItemType)));
}

void CustomDropItem::Unload() {
    if (pool) {
        // PoolManager needs the raw pointer, so this comes before the reset.
        PoolManager::DestroyPool(pool.get());
        pool.reset();
    }
}

Engine::GameObject* CustomDropItem::GetDropObject(const Ironpact::DropData& /*dropData*/) {
    return pool ? pool->GetPooledObject() : nullptr;
}

}  // namespace Lumaris::LevelSystem
