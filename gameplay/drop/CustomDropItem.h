#pragma once

#include <memory>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/drop/IDropItem.h"

namespace Lumaris::LevelSystem {

// Drops of one kind taken from a pool of one template ("Drop_Heal").
class CustomDropItem : public IDropItem {
public:
    static constexpr const char* POOL_NAME_FORMAT = "Drop_{0}";

    Ironpact::DropableItemType dropableItemType = Ironpact::DropableItemType::None;
    Engine::RecordRef<Engine::ObjectTemplate> prefab;

    CustomDropItem() = default;
    CustomDropItem(Ironpact::DropableItemType type, Engine::RecordRef<Engine::ObjectTemplate> dropPrefab)
        : dropableItemType(type), prefab(std::move(dropPrefab)) {}

    Ironpact::DropableItemType DropItemType() const override { return dropableItemType; }
    void Initialise() override;
    void Unload() override;
    Engine::GameObject* GetDropObject(const Ironpact::DropData& dropData) override;

private:
    std::shared_ptr<Pool> pool;
};
IRONPACT_REFLECT(CustomDropItem, dropableItemType, prefab)

}  // namespace Lumaris::LevelSystem
