#pragma once

#include <memory>
#include <vector>

#include "engine/math/Types.h"
#include "gameplay/drop/DropAnimation.h"
#include "gameplay/drop/IDropItem.h"

namespace Engine {
class GameObject;
}

namespace Lumaris::LevelSystem {

class DropableItemSettings;

// Throws reward objects: one provider of objects per drop kind, one falling animation per style.
class Drop {
public:
    static void Initialise(DropableItemSettings* dropSettings);
    static void Unload();

    static void RegisterDropItem(std::shared_ptr<IDropItem> dropItem);
    static IDropItem* GetDropItem(Ironpact::DropableItemType dropableItemType);
    static const DropAnimation* GetAnimation(DropFallingStyle dropFallingStyle);

    // The thrown object, or null (logged) when the entry's kind has no provider, the provider no object
    // or the style no animation.
    static Engine::GameObject* DropItem(const Ironpact::DropData& dropData,
                                        const Engine::Vector3& spawnPosition, const Engine::Vector3& rotation,
                                        DropFallingStyle fallingStyle, float availableToPickDelay,
                                        float autoPickDelay = -1.0f, bool rewarded = false);

private:
    static inline std::vector<std::shared_ptr<IDropItem>> dropItems;
    static inline std::vector<DropAnimation> dropAnimations;
};

}  // namespace Lumaris::LevelSystem
