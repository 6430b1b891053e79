/*
 * Keeps the registered providers and falling animations in static lists and turns a drop entry
 * into a flying object. DropItem asks the provider of the entry's kind for an object, places it,
 * then hands it a target and the curves of the chosen style. Initialise has to run first, since
 * without providers and animations every throw ends in the logged error.
 */
#include "gameplay/drop/Drop.h"

#include "core/extensions/CoreExtensions.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"
#include "gameplay/drop/CurrencyDropItem.h"
#include "gameplay/drop/CustomDropItem.h"
#include "gameplay/drop/DropableItemSettings.h"
#include "gameplay/drop/IDropableItem.h"
#include "progression/currency/CurrencyController.h"

namespace Lumaris::LevelSystem {

void Drop::Initialise(DropableItemSettings* dropSettings) {
    // Starting from empty lists keeps a repeated Initialise from registering providers twice.
    Unload();
    if (dropSettings) {
        dropAnimations = dropSettings->dropAnimations;
        for (const CustomDropItem& item : dropSettings->customDropItems) {
            // Registers a fresh item built from the kind and template, so the pool belongs to this
            // list and not to the settings object.
            RegisterDropItem(std::make_shared<CustomDropItem>(item.dropableItemType, item.prefab.Get()));
        }
    }
    // Registered even without currencies; the provider then answers null and DropItem logs it.
    RegisterDropItem(std::make_shared<CurrencyDropItem>(
        CurrencyController::IsInitialized() ? &CurrencyController::Currencies() : nullptr));
}

void Drop::Unload() {
    for (const std::shared_ptr<IDropItem>& item : dropItems) {
        item->Unload();
    }
    dropItems.clear();
    dropAnimations.clear();
}

void Drop::RegisterDropItem(std::shared_ptr<IDropItem> dropItem) {
    dropItems.push_back(std::move(dropItem));
    dropItems.back()->Initialise();
}

IDropItem* Drop::GetDropItem(Ironpact::DropableItemType dropableItemType) {
    // The first provider registered for a kind wins; a later one of the same kind is never
    // reached.
    for (const std::shared_ptr<IDropItem>& item : dropItems) {
        if (item->DropItemType() == dropableItemType) {
            return item.get();
        }
    }
    return nullptr;
}

const DropAnimation* Drop::GetAnimation(DropFallingStyle dropFallingStyle) {
    for (const DropAnimation& animation : dropAnimations) {
        if (animation.fallStyle == dropFallingStyle) {
            return &animation;
        }
    }
    return nullptr;
}

Engine::GameObject* Drop::DropItem(const Ironpact::DropData& dropData, const Engine::Vector3& spawnPosition,
                                   const Engine::Vector3& rotation, DropFallingStyle fallingStyle,
                                   float availableToPickDelay, float autoPickDelay, bool rewarded) {
    IDropItem* provider = GetDropItem(dropData.dropType);
    Engine::GameObject* object = provider ? provider->GetDropObject(dropData) : nullptr;
    Ironpact::IDropableItem* item = object ? object->GetComponent<Ironpact::IDropableItem>() : nullptr;
    const DropAnimation* animation = GetAnimation(fallingStyle);
    if (!item || !animation) {
        Engine::Debug::LogError(Engine::Format("[Drop] Nothing to throw for drop type {0} with style {1}",
                                               static_cast<int>(dropData.dropType), ToString(fallingStyle)));
        return nullptr;
    }
    item->SetIsRewarded(rewarded);
    Engine::Vector3 start = spawnPosition + Engine::Random::insideUnitSphere() * 0.05f;
    // Replaces the height instead of adding to it: a spawn at y 3 with `offsetY` 1 starts at y 1.
    start.y = animation->offsetY;
    Engine::Transform* transform = object->transform();
    transform->SetPosition(start);
    transform->SetLocalScale(Engine::Vector3{1.0f});
    transform->SetEulerAngles(rotation);
    object->SetActive(true);
    // A radius of 2 passes 1.8 and 2.4 as the distance limits.
    Engine::Vector3 target = CoreExtensions::GetRandomPositionAroundObject(
        spawnPosition, 0.9f * animation->radius, 1.2f * animation->radius);
    target.y += 0.1f;
    // Must come before Throw: ItemDropBehaviour's Initialise cancels running tweens and drops the
    // room-exit subscription, which would undo a throw already begun.
    item->Initialise(dropData, availableToPickDelay, autoPickDelay, false);
    item->Throw(target, animation->fallAnimationCurve, animation->fallYAnimationCurve, animation->fallTime);
    return object;
}

}  // namespace Lumaris::LevelSystem
