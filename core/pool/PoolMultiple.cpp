/*
 * Hands out objects from several templates, keeping one PooledObjects list per template at the
 * same index as its entry in multiPoolPrefabsList. A request starts the pool if needed, settles on
 * an index, reuses a free instance from that list, and otherwise instantiates a new one unless the
 * cap forbids it. Bulk operations walk all the lists.
 */
#include "core/pool/PoolMultiple.h"

#include <cstddef>
#include <utility>

#include "core/pool/PoolManager.h"
#include "core/pool/PoolMessages.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Format.h"

namespace Lumaris {

PoolMultiple::PoolMultiple(Settings settings)
    : multiPoolPrefabsList(std::move(settings.multiPoolPrefabsList)),
      capSize(settings.capSize),
      maxSize(settings.maxSize),
      objectsContainer(settings.objectsContainer),
      name(std::move(settings.name)) {}

PoolMultiple::PoolMultiple(std::vector<MultiPoolPrefab> prefabs, std::string poolName,
                           Engine::Transform* container)
    : PoolMultiple(Settings{std::move(prefabs), false, 50, container, std::move(poolName)}) {
    Init();
}

// Has to happen in this destructor, not in IPool's, because Unregister calls Name(), which needs
// this class's members alive.
PoolMultiple::~PoolMultiple() {
    PoolManager::Unregister(this);
}

void PoolMultiple::Init() {
    // After a failed start inited stays false, so the next use tries again and logs again.
    if (inited || !PoolManager::CanRegister(name)) {
        return;
    }
    // All templates are checked before anything is registered, so a null one leaves no
    // half-started pool behind its name.
    for (const MultiPoolPrefab& entry : multiPoolPrefabsList) {
        if (!entry.Prefab) {
            Engine::Debug::LogError(Engine::Format(PoolMessages::kNoPrefab, name));
            return;
        }
    }
    // One empty list per template. With no templates the pool still starts, and requests then end
    // at the empty check in GetPooledObject.
    multiPooledObjects.assign(multiPoolPrefabsList.size(), {});
    PoolManager::AddPool(this);
    inited = true;
}

Engine::GameObject* PoolMultiple::GetPooledObject(int templateIndex) {
    Init();
    if (!inited) {
        return nullptr;
    }
    if (multiPooledObjects.empty()) {
        Engine::Debug::LogError(Engine::Format(PoolMessages::kNoTemplates, name));
        return nullptr;
    }
    const int index = templateIndex == -1 ? PickTemplateIndex() : templateIndex;
    // Only -1 means a weighted pick; other negative values are refused here along with indexes
    // past the end.
    if (index < 0 || index >= static_cast<int>(multiPooledObjects.size())) {
        Engine::Debug::LogError(Engine::Format(PoolMessages::kNoTemplateAtIndex, name, index));
        return nullptr;
    }
    PooledObjects<Engine::GameObject>& objects = multiPooledObjects[static_cast<std::size_t>(index)];
    if (Engine::GameObject* free = objects.TakeFree(name)) {
        return free;
    }
    // TakeFree has just walked the whole list and dropped destroyed instances, so Count() covers
    // only those still alive. With maxSize 50 and 50 in use, the request gets null.
    if (capSize && objects.Count() >= maxSize) {
        return nullptr;
    }
    return AddObjectToPool(index, true);
}

void PoolMultiple::CreatePoolObjects(int count) {
    Init();
    if (!inited) {
        return;
    }
    for (std::size_t index = 0; index < multiPooledObjects.size(); ++index) {
        // Destroyed entries must go first, or they would count toward the target. The target
        // applies to each template: with count 5, a list of 3 gains 2 and a list of 6 gains none.
        multiPooledObjects[index].DropDestroyed(name);
        for (int i = multiPooledObjects[index].Count(); i < count; ++i) {
            AddObjectToPool(static_cast<int>(index), false);
        }
    }
}

void PoolMultiple::ReturnToPoolEverything(bool resetParent) {
    if (!inited) {
        return;
    }
    // Without a container of its own the pool uses the shared default, which may itself be null.
    Engine::Transform* container =
        objectsContainer ? objectsContainer.Get() : PoolManager::DefaultContainer();
    for (PooledObjects<Engine::GameObject>& objects : multiPooledObjects) {
        objects.DeactivateAll(name, resetParent, container);
    }
}

// The lists are emptied but kept, and inited stays true, so indexes remain valid and the next
// request instantiates afresh.
void PoolMultiple::Clear() {
    for (PooledObjects<Engine::GameObject>& objects : multiPooledObjects) {
        objects.DestroyAll();
    }
}

// r uniform in [1, total weight]; the first template whose running weight reaches r. With every weight 0
// nothing reaches it and template 0 is taken.
int PoolMultiple::PickTemplateIndex() const {
    int totalWeight = 0;
    for (const MultiPoolPrefab& entry : multiPoolPrefabsList) {
        totalWeight += entry.Weight;
    }
    // Weights 2, 3 and 5 total 10, so the draw is 1 to 10. A draw of 5 passes index 0 (running 2)
    // and stops at index 1 (running 5); 6 to 10 reach index 2.
    const int draw = Engine::Random::Range(1, totalWeight + 1);
    int runningWeight = 0;
    for (std::size_t index = 0; index < multiPoolPrefabsList.size(); ++index) {
        runningWeight += multiPoolPrefabsList[index].Weight;
        if (runningWeight >= draw) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

Engine::GameObject* PoolMultiple::AddObjectToPool(int templateIndex, bool active) {
    const std::size_t index = static_cast<std::size_t>(templateIndex);
    PooledObjects<Engine::GameObject>& objects = multiPooledObjects[index];
    Engine::GameObject* object =
        Engine::Instantiate(*multiPoolPrefabsList[index].Prefab, objectsContainer.Get());
    // Named before Add, which raises NextIndex, so the first instance gets 0. Each list counts
    // separately, so instances of different templates can share a name.
    object->SetName(PoolManager::FormatName(name, objects.NextIndex()));
    object->SetActive(active);
    objects.Add(object);
    return object;
}

}  // namespace Lumaris
