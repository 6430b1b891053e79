#include "core/pool/PoolSceneHolder.h"

#include "core/pool/PoolManager.h"
#include "engine/util/Format.h"

namespace Lumaris {

void PoolSceneHolder::Awake() {
    for (Pool::Settings& settings : poolSettings) {
        pools.push_back(std::make_unique<Pool>(std::move(settings)));
    }
    poolSettings.clear();
    for (const std::unique_ptr<Pool>& pool : pools) {
        pool->Init();
    }
}

void PoolSceneHolder::OnDestroy() {
    for (const std::unique_ptr<Pool>& pool : pools) {
        PoolManager::DestroyPool(pool.get());
    }
}

// A pool without a name or a template could never start; a file that sets one up so is wrong. (The
// template may be null in the scratch build that checks a load, where the id is checked instead.)
std::string PoolSceneHolder::MissingReference() const {
    for (std::size_t index = 0; index < poolSettings.size(); ++index) {
        if (poolSettings[index].name.empty()) {
            return Engine::Format("pools[{0}] needs a \"name\"", index);
        }
    }
    return {};
}

}  // namespace Lumaris
