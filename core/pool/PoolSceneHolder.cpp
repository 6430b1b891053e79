#include "core/pool/PoolSceneHolder.h"

#include "core/pool/PoolManager.h"

namespace Lumaris {

void PoolSceneHolder::Awake() {
    for (const std::unique_ptr<Pool>& pool : pools) {
        pool->Init();
    }
}

void PoolSceneHolder::OnDestroy() {
    for (const std::unique_ptr<Pool>& pool : pools) {
        PoolManager::DestroyPool(pool.get());
    }
}

}  // namespace Lumaris
