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
    CustomDropItem(Ironpact::DropableItemType type, const Engine::ObjectTemplate* dropPrefab)
        : dropableItemType(type), original(dropPrefab) {}

    Ironpact::DropableItemType DropItemType() const override { return dropableItemType; }
    void Initialise() override;
    void Unload() override;
    Engine::GameObject* GetDropObject(const Ironpact::DropData& dropData) override;

private:
    const Engine::ObjectTemplate* original = nullptr;  // a template handed in by code, before `prefab`
    std::shared_ptr<Pool> pool;
};
IRONPACT_REFLECT(CustomDropItem, dropableItemType, prefab)

}  // namespace Lumaris::LevelSystem
