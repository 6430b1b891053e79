#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "core/save/SimpleIntSave.h"
#include "engine/platform/PersistentData.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Runtime.h"

namespace {

// A save object about the size of the game's larger ones (levels, upgrades, characters).
struct ProgressSave : Lumaris::ISaveObject {
    int world = 2;
    int level = 14;
    int maxReachedLevel = 17;
    float bestTime = 312.5f;
    bool tutorialDone = true;
    std::string selectedCharacter = "Gunslinger";
    std::vector<int> unlockedWeapons{0, 1, 2, 3, 5, 8};
    std::vector<int> weaponStages{3, 2, 2, 1, 0, 4, 1, 1};
    void Flush() override {}
};
IRONPACT_REFLECT(ProgressSave, world, level, maxReachedLevel, bestTime, tutorialDone, selectedCharacter,
                 unlockedWeapons, weaponStages)

constexpr int kSaveObjects = 20;  // half small counters, half records like the one above

// A persistent data folder of its own, with a started controller holding 20 save objects.
class SavedGame {
public:
    SavedGame()
        : folder_(std::filesystem::temp_directory_path() / ("save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        Engine::PersistentData::SetPath(folder_.string());
        Lumaris::SaveController::Init(0.0f, true, 0.0f);
        for (int i = 0; i < kSaveObjects / 2; ++i) {
            Lumaris::SaveController::GetSaveObject<Lumaris::SimpleIntSave>("counter" + std::to_string(i))
                ->SetValue(1000 + i);
            Lumaris::SaveController::GetSaveObject<ProgressSave>("progress" + std::to_string(i))->level = i;
        }
        Lumaris::SaveController::Save(true, false);
    }
    ~SavedGame() {
        Lumaris::SaveController::UnloadStatic();
        Engine::Runtime::Shutdown();
        std::filesystem::remove_all(folder_);
    }
    double FileBytes() const { return static_cast<double>(std::filesystem::file_size(folder_ / "save")); }

private:
    std::filesystem::path folder_;
};

// What a save costs the main thread: flushing, JSON texts and encoding; the write happens on the writer
// thread and is waited for outside the timed part.
void BM_SaveMainThread(benchmark::State& state) {
    const SavedGame game;
    for (auto _ : state) {
        Lumaris::SaveController::MarkAsSaveIsRequired();
        const auto start = std::chrono::steady_clock::now();
        Lumaris::SaveController::Save(false, true);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        Lumaris::SaveController::WaitForPendingWrites();
    }
    state.counters["fileBytes"] = game.FileBytes();
}
BENCHMARK(BM_SaveMainThread)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole save written at once: encoding, the temporary file, flushing it to disk and the rename.
void BM_SaveWrittenAtOnce(benchmark::State& state) {
    const SavedGame game;
    for (auto _ : state) {
        Lumaris::SaveController::Save(true, false);
    }
    state.counters["fileBytes"] = game.FileBytes();
}
BENCHMARK(BM_SaveWrittenAtOnce)->Unit(benchmark::kMicrosecond);

// Reading the file back into a record, as start-up does.
void BM_LoadSaveFile(benchmark::State& state) {
    const SavedGame game;
    for (auto _ : state) {
        auto record = Lumaris::Serializer::Deserialize("save", false);
        benchmark::DoNotOptimize(record);
    }
    state.counters["fileBytes"] = game.FileBytes();
}
BENCHMARK(BM_LoadSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
