/*
 * Finds or makes a pool for a template, and wraps transform setters so that they can be chained.
 * GetPool asks PoolManager first and makes a Pool only when the name is unknown; such pools live
 * in a list private to this code. Destroy undoes both sides, first the registration, then the
 * ownership.
 */
#include "core/pool/PoolExtensions.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/pool/Pool.h"
#include "core/pool/PoolManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris {
namespace {

// The pools GetPool made: the registry does not own pools, so someone must.
std::vector<std::unique_ptr<Pool>>& MadePools() {
    // Built on the first call, so it does not depend on the order in which statics of other files
    // are initialised.
    static std::vector<std::unique_ptr<Pool>> pools;
    return pools;
}

}  // namespace

// Matching is by name alone: a registered pool is returned whatever template it was made from.
IPool* PoolExtensions::GetPool(const Engine::ObjectTemplate& original) {
    // Tested first because GetPoolByName logs an error when the name is unknown, which is a normal
    // case here.
    if (PoolManager::HasPool(original.name())) {
        return PoolManager::GetPoolByName(original.name());
    }
    // The list may reallocate as it grows, but the pointer handed out stays valid because the
    // vector moves only the unique_ptr, not the Pool.
    return MadePools().emplace_back(std::make_unique<Pool>(&original)).get();
}

void PoolExtensions::Destroy(IPool* pool) {
    // Must come before the erase, since DestroyPool still calls Clear() and Name() on the pool. A
    // pool made elsewhere matches no entry below and is not freed; null is only logged.
    PoolManager::DestroyPool(pool);
    std::erase_if(MadePools(), [pool](const std::unique_ptr<Pool>& made) { return made.get() == pool; });
}

// Like the setters below, this dereferences the object unchecked, so test the result of
// GetPooledObject for null before chaining.
Engine::GameObject* PoolExtensions::SetPosition(Engine::GameObject* object, const Engine::Vector3& position) {
    object->transform()->SetPosition(position);
    return object;
}

Engine::GameObject* PoolExtensions::SetLocalPosition(Engine::GameObject* object,
                                                     const Engine::Vector3& position) {
    object->transform()->SetLocalPosition(position);
    return object;
}

Engine::GameObject* PoolExtensions::SetPositionAndRotation(Engine::GameObject* object,
                                                           const Engine::Vector3& position,
                                                           const Engine::Quaternion& rotation) {
    object->transform()->SetPositionAndRotation(position, rotation);
    return object;
}

Engine::GameObject* PoolExtensions::SetRotation(Engine::GameObject* object,
                                                const Engine::Quaternion& rotation) {
    object->transform()->SetRotation(rotation);
    return object;
}

Engine::GameObject* PoolExtensions::SetLocalRotation(Engine::GameObject* object,
                                                     const Engine::Quaternion& rotation) {
    object->transform()->SetLocalRotation(rotation);
    return object;
}

Engine::GameObject* PoolExtensions::SetEulerAngles(Engine::GameObject* object,
                                                   const Engine::Vector3& degrees) {
    object->transform()->SetEulerAngles(degrees);
    return object;
}

Engine::GameObject* PoolExtensions::SetLocalEulerAngles(Engine::GameObject* object,
                                                        const Engine::Vector3& degrees) {
    object->transform()->SetLocalEulerAngles(degrees);
    return object;
}

Engine::GameObject* PoolExtensions::SetScale(Engine::GameObject* object, const Engine::Vector3& scale) {
    object->transform()->SetLocalScale(scale);
    return object;
}

Engine::GameObject* PoolExtensions::SetParent(Engine::GameObject* object, Engine::Transform* parent) {
    object->transform()->SetParent(parent, true);
    return object;
}

}  // namespace Lumaris
