#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "core/pool/Pool.h"
#include "core/pool/PoolManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts heap allocations so the benchmarks can show that a warm pool allocates nothing.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// GCC takes free() here for a mismatch with the replaced operator new, which is exactly what pairs with it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

// A database with one bare template, "bullet".
class BulletTemplate {
public:
    BulletTemplate()
        : root_(std::filesystem::temp_directory_path() / ("pool-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "templates");
        std::ofstream(root_ / "templates" / "bullet.json")
            << R"({"id": "bullet", "type": "ObjectTemplate", "name": "Bullet"})";
        database_ = std::make_unique<Engine::AssetDatabase>(root_);
        database_->Load({"templates"});
    }
    ~BulletTemplate() {
        database_.reset();
        std::filesystem::remove_all(root_);
    }
    const Engine::ObjectTemplate* Get() const { return &database_->Get<Engine::ObjectTemplate>("bullet"); }

private:
    std::filesystem::path root_;
    std::unique_ptr<Engine::AssetDatabase> database_;
};

// Takes an object and gives it back, with `inUse` other objects of the pool held the whole time, so the
// walk passes them first.
void BM_PoolGetAndReturn(benchmark::State& state) {
    const BulletTemplate bullet;
    {
        Lumaris::Pool pool(bullet.Get());
        const int inUse = static_cast<int>(state.range(0));
        pool.CreatePoolObjects(inUse + 1);
        for (int i = 0; i < inUse; ++i) {
            pool.GetPooledObject();
        }
        const long before = allocations.load();
        for (auto _ : state) {
            Engine::GameObject* object = pool.GetPooledObject();
            benchmark::DoNotOptimize(object);
            object->SetActive(false);
        }
        state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                           benchmark::Counter::kAvgIterations);
    }
    Lumaris::PoolManager::UnloadStatic();
    Engine::Runtime::Shutdown();
}
BENCHMARK(BM_PoolGetAndReturn)->Arg(0)->Arg(15)->Arg(63);

}  // namespace
