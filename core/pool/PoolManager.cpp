/*
 * Keeps the process-wide registry of pools in two forms: a map from name hash to pool for
 * look-ups, and a list for walking them in order. AddPool fills both and Forget empties both, so
 * they hold the same pools. A starting pool asks CanRegister first and then calls AddPool; it
 * leaves through DestroyPool, which also clears it, or through Unregister, which does not.
 */
#include "core/pool/PoolManager.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/pool/PoolMessages.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"
#include "engine/util/StringHash.h"

namespace Lumaris {
namespace {

struct Registry {
    std::vector<IPool*> poolsList;  // in registration order
    // The name itself is not stored, so names with equal hashes count as the same name.
    std::unordered_map<std::int32_t, IPool*> poolsDictionary;
    Engine::Ref<Engine::Transform> defaultContainer;
};

// Never destroyed: pools held by records and other statics may leave it while statics go at exit.
Registry& State() {
    static Registry* registry = new Registry;
    return *registry;
}

// Removes the entry under the pool's key only when it is this pool, so that destroying a pool that never
// got registered under a taken name leaves the other pool findable.
void Forget(const IPool* pool, std::int32_t key) {
    // May run twice for one pool, from DestroyPool and again from its destructor; the second run
    // finds nothing and changes nothing.
    Registry& registry = State();
    if (auto found = registry.poolsDictionary.find(key);
        found != registry.poolsDictionary.end() && found->second == pool) {
        registry.poolsDictionary.erase(found);
    }
    std::erase(registry.poolsList, pool);
}

}  // namespace

void PoolManager::AddPool(IPool* pool) {
    if (!pool) {
        Engine::Debug::LogError(
            "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is "
            "provided.");
        return;
    }
    Registry& registry = State();
    // try_emplace leaves an existing entry as it is, so the first pool keeps the name. The list is
    // extended only after this succeeds, which keeps refused pools out of ReturnToPool.
    const auto [entry, added] =
        registry.poolsDictionary.try_emplace(Engine::StringHash::Of(pool->Name()), pool);
    if (!added) {
        Engine::Debug::LogError("[Pool] Adding a new pool failed. Name \"" + pool->Name() +
                                "\" already exists.");
        return;
    }
    registry.poolsList.push_back(pool);
}

bool PoolManager::CanRegister(const std::string& name) {
    if (name.empty()) {
        Engine::Debug::LogError(PoolMessages::kEmptyName);
        return false;
    }
    // Checked after the empty test so that a missing name gets its own message.
    if (HasPool(name)) {
        Engine::Debug::LogError(Engine::Format(PoolMessages::kNameTaken, name));
        return false;
    }
    return true;
}

bool PoolManager::HasPool(const std::string& name) {
    return State().poolsDictionary.contains(Engine::StringHash::Of(name));
}

bool PoolManager::PoolExists(const std::string& name) {
    return HasPool(name);
}

IPool* PoolManager::GetPoolByName(const std::string& name) {
    const auto& pools = State().poolsDictionary;
    if (auto found = pools.find(Engine::StringHash::Of(name)); found != pools.end()) {
        return found->second;
    }
    Engine::Debug::LogError("[Pool] Not found pool with name: '" + name + "'");
    return nullptr;
}

// The pool object itself is not freed; that stays with its owner.
void PoolManager::DestroyPool(IPool* pool) {
    if (!pool) {
        Engine::Debug::LogError(
            "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is "
            "provided.");
        return;
    }
    // The objects go first, while the pool can still be found by name.
    pool->Clear();
    Forget(pool, Engine::StringHash::Of(pool->Name()));
}

void PoolManager::ReturnToPool() {
    // By index on the live list: disable callbacks of returned objects may change the registry.
    const std::vector<IPool*>& pools = State().poolsList;
    // The size is read again on each pass, so a pool appended by a callback is visited too, and a
    // reallocation of the list does no harm.
    for (std::size_t i = 0; i < pools.size(); ++i) {
        pools[i]->ReturnToPoolEverything(true);
    }
}

void PoolManager::Unregister(const IPool* pool) {
    Forget(pool, Engine::StringHash::Of(pool->Name()));
}

// With name "Coin" and index 3 the result is "Coin e3".
std::string PoolManager::FormatName(const std::string& name, int index) {
    return Engine::Format(OBJECT_FORMAT, name, index);
}

Engine::Transform* PoolManager::DefaultContainer() {
    return State().defaultContainer.Get();
}

void PoolManager::SetDefaultContainer(Engine::Transform* container) {
    State().defaultContainer = container;
}

// Forgets the pools without clearing them and keeps the default container. A pool destroyed later
// still calls Unregister, which then finds no entry.
void PoolManager::UnloadStatic() {
    State().poolsList.clear();
    State().poolsDictionary.clear();
}

}  // namespace Lumaris
