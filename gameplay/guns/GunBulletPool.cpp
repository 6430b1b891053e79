/*
 * Manages the lifetime of one gun's projectile pool and places what is taken from it. Create
 * always tears down the old pool first, and without a pool the other calls do nothing or give
 * null.
 */
#include "gameplay/guns/GunBulletPool.h"

#include "core/pool/PoolManager.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

void GunBulletPool::Create(const Engine::ObjectTemplate* prefab, const std::string& poolName) {
    // Comes first so that the old pool is gone before its name is used again. With a null prefab,
    // the gun therefore ends up with no pool.
    Destroy();
    name = poolName;
    if (!prefab) {
        Engine::Debug::LogError("[Gun] The weapon stage names no projectile template for pool '" + name +
                                "'");
        return;
    }
    pool = std::make_unique<Lumaris::Pool>(prefab, name);
}

void GunBulletPool::Destroy() {
    if (pool) {
        // The manager is handed the raw pointer, so this must come before the reset that frees the
        // pool.
        PoolManager::DestroyPool(pool.get());
        pool.reset();
    }
}

void GunBulletPool::ReturnAll() {
    if (pool) {
        pool->ReturnToPoolEverything(true);
    }
}

PlayerBulletBehavior* GunBulletPool::TakeAt(const Engine::Transform& muzzle,
                                            const Engine::Vector3& direction) {
    Engine::GameObject* object = pool ? pool->GetPooledObject() : nullptr;
    auto* bullet = object ? object->GetComponent<PlayerBulletBehavior>() : nullptr;
    if (!bullet) {
        return nullptr;
    }
    // A zero vector has no heading to build a rotation from, hence the fallback.
    const Engine::Quaternion rotation = Engine::Vectors::SqrMagnitude(direction) > 0.0f
                                            ? Engine::Quaternions::LookRotation(direction)
                                            : muzzle.rotation();
    bullet->transform()->SetPositionAndRotation(muzzle.position(), rotation);
    return bullet;
}

}  // namespace Lumaris::Ironpact
