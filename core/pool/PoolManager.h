#pragma once

#include <string>

#include "core/pool/IPool.h"

namespace Engine {
class Transform;
}

namespace Lumaris {

// The registry of named pools, keyed by the string hash of the name. It does not own the pools: a pool
// leaves the registry through DestroyPool, UnloadStatic or its own destruction.
class PoolManager {
public:
    static constexpr const char* OBJECT_FORMAT = "{0} e{1}";

    static void AddPool(IPool* pool);
    // Whether a pool of this name may start; logs why not (no name, or a name already registered, whose
    // first registration stays).
    static bool CanRegister(const std::string& name);
    static bool HasPool(const std::string& name);
    static bool PoolExists(const std::string& name);
    static IPool* GetPoolByName(const std::string& name);
    // Clears the pool (its objects are destroyed) and removes its registration.
    static void DestroyPool(IPool* pool);
    // Gives back every object of every registered pool, moving it under its pool's container.
    static void ReturnToPool();
    // Drops the registration of a pool that is going away, leaving its objects alone.
    static void Unregister(const IPool* pool);

    static std::string FormatName(const std::string& name, int index);
    static Engine::Transform* GetContainer(Engine::Transform* container) { return container; }
    static Engine::Transform* DefaultContainer();
    static void SetDefaultContainer(Engine::Transform* container);

    static void UnloadStatic();
};

}  // namespace Lumaris
