#pragma once

#include <memory>
#include <string>

#include "core/pool/Pool.h"
#include "engine/math/Types.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"

namespace Engine {
class ObjectTemplate;
class Transform;
}  // namespace Engine

namespace Lumaris::Ironpact {

// The projectiles of one gun: a named pool of its stage's projectile template, registered while the
// gun is initialised and destroyed through the pool manager when the gun is unloaded or destroyed, so a
// gun initialised again registers its name afresh.
class GunBulletPool {
public:
    GunBulletPool() = default;
    GunBulletPool(const GunBulletPool&) = delete;
    GunBulletPool& operator=(const GunBulletPool&) = delete;
    ~GunBulletPool() { Destroy(); }

    // Replaces the pool; a missing template or a name already registered is logged by the pool manager.
    void Create(const Engine::ObjectTemplate* prefab, const std::string& name);
    void Destroy();
    // Switches every projectile off: back in the pool.
    void ReturnAll();

    // A projectile at the muzzle, its forward along the direction (the muzzle's own forward when the
    // direction is zero); null when the pool cannot give one.
    template <typename T>
    T* Take(const Engine::Transform& muzzle, const Engine::Vector3& direction) {
        return dynamic_cast<T*>(TakeAt(muzzle, direction));
    }

    const std::string& Name() const { return name; }
    bool Exists() const { return pool != nullptr; }
    IPool* Pool() const { return pool.get(); }

private:
    PlayerBulletBehavior* TakeAt(const Engine::Transform& muzzle, const Engine::Vector3& direction);

    std::unique_ptr<Lumaris::Pool> pool;
    std::string name;
};

}  // namespace Lumaris::Ironpact
