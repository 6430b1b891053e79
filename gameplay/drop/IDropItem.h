#pragma once

#include "gameplay/level/DropData.h"
#include "gameplay/level/DropableItemType.h"

namespace Engine {
class GameObject;
}

namespace Lumaris::LevelSystem {

// A provider of the objects thrown for one kind of drop.
class IDropItem {
public:
    virtual ~IDropItem() = default;
    virtual Ironpact::DropableItemType DropItemType() const = 0;
    virtual void Initialise() = 0;
    virtual void Unload() = 0;
    // Null when it has no object for the entry.
    virtual Engine::GameObject* GetDropObject(const Ironpact::DropData& dropData) = 0;
};

}  // namespace Lumaris::LevelSystem
