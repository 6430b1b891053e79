/*
 * Builds a pool for each valid text case and spawns texts from those pools through static calls.
 * Init must run first: it publishes the controller in a static pointer and fills the map from name
 * hash to case. A spawn looks up the hash, takes an object from the case's pool, places it and
 * activates its behaviour. OnDestroy destroys the pools and withdraws the pointer.
 */
#include "presentation/floating/FloatingTextController.h"

#include "core/pool/PoolManager.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/util/StringHash.h"

namespace Lumaris {

// Set by Init and cleared by OnDestroy; while it is null, spawns return null and Unload does
// nothing.
FloatingTextController* FloatingTextController::floatingTextController = nullptr;

void FloatingTextController::Init() {
    floatingTextController = this;
    floatingTextLink.clear();
    // Taken by reference because the pool is stored in the case itself and the map keeps the
    // case's address.
    for (FloatingTextCase& textCase : floatingTextCases) {
        if (textCase.name.empty()) {
            Engine::Debug::LogError(
                "[Floating Text]: Floating Text initialization failed. A unique name (ID) must be provided. "
                "Please "
                "ensure the 'name' field is not empty before proceeding.");
            // A rejected case gets neither pool nor map entry, and the remaining cases are still
            // set up.
            continue;
        }
        if (!textCase.FloatingTextBehavior()) {
            Engine::Debug::LogError(
                "Floating Text (" + textCase.name +
                ") initialization failed. No Floating Text Behavior linked. Please assign a valid "
                "Floating Text Behavior before proceeding.");
            continue;
        }
        textCase.floatingTextPool = std::make_shared<Pool>(textCase.FloatingTextBehavior());
        // The pointer aims into the vector, so floatingTextCases must not grow, shrink or be
        // reordered after Init. If two cases share a name, the later one takes the entry.
        floatingTextLink[Engine::StringHash::Of(textCase.name)] = &textCase;
    }
}

void FloatingTextController::OnDestroy() {
    // Walks the cases rather than the map, so a pool whose map entry was taken over by a duplicate
    // name is destroyed as well.
    for (FloatingTextCase& textCase : floatingTextCases) {
        if (textCase.floatingTextPool) {
            // The pool must still be alive for this call, so the shared pointer is released
            // afterwards.
            PoolManager::DestroyPool(textCase.floatingTextPool.get());
            textCase.floatingTextPool.reset();
        }
    }
    // If another controller has run Init since, the pointer belongs to that one and must stay.
    if (floatingTextController == this) {
        floatingTextController = nullptr;
    }
}

// The other overloads all end here. Returns null without a controller, a matching case, a pooled
// object or a text behaviour on that object.
FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(
    std::int32_t floatingTextNameHash, const Engine::Vector3& position, const std::string& text,
    const Engine::Quaternion& rotation, float scaleMultiplier, const Engine::Color& color) {
    if (!floatingTextController) {
        return nullptr;
    }
    const auto found = floatingTextController->floatingTextLink.find(floatingTextNameHash);
    if (found == floatingTextController->floatingTextLink.end()) {
        return nullptr;
    }
    Engine::GameObject* object = found->second->FloatingTextPool()->GetPooledObject();
    if (!object) {
        return nullptr;
    }
    // Placement comes before Activate because FloatingTextBehavior works out the end of its move
    // from the position it finds.
    object->transform()->SetPositionAndRotation(position, rotation);
    object->SetActive(true);
    auto* behavior = object->GetComponent<FloatingTextBaseBehavior>();
    if (behavior) {
        behavior->Activate(text, scaleMultiplier, color);
    }
    return behavior;
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(
    const std::string& floatingTextName, const Engine::Vector3& position, const std::string& text,
    const Engine::Quaternion& rotation, float scaleMultiplier, const Engine::Color& color) {
    // Must use the same hash function as Init, or the lookup would miss. A caller that spawns
    // often can keep the hash and use the integer overload.
    return SpawnFloatingText(Engine::StringHash::Of(floatingTextName), position, text, rotation,
                             scaleMultiplier, color);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(const std::string& floatingTextName,
                                                                    const Engine::Vector3& position,
                                                                    const std::string& text,
                                                                    float scaleMultiplier,
                                                                    const Engine::Color& color) {
    return SpawnFloatingText(floatingTextName, position, text, Engine::kIdentityRotation, scaleMultiplier,
                             color);
}

FloatingTextBaseBehavior* FloatingTextController::SpawnFloatingText(std::int32_t floatingTextNameHash,
                                                                    const Engine::Vector3& position,
                                                                    const std::string& text,
                                                                    float scaleMultiplier,
                                                                    const Engine::Color& color) {
    return SpawnFloatingText(floatingTextNameHash, position, text, Engine::kIdentityRotation, scaleMultiplier,
                             color);
}

// Leaves the pools and the map in place, so this is not a replacement for OnDestroy.
void FloatingTextController::Unload() {
    if (!floatingTextController) {
        return;
    }
    for (FloatingTextCase& textCase : floatingTextController->floatingTextCases) {
        if (textCase.floatingTextPool) {
            textCase.floatingTextPool->ReturnToPoolEverything(true);
        }
    }
}

}  // namespace Lumaris
