#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "core/pool/PoolManager.h"
#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneFile.h"
#include "engine/navigation/NavMeshBuildWorker.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/PersistentData.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelSave.h"
#include "gameplay/navigation/NavMeshController.h"
#include "presentation/input/Control.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyDatabase.h"

namespace {

using Lumaris::LevelSystem::ActiveRoom;
using Lumaris::LevelSystem::LevelController;
using Lumaris::LevelSystem::NavMeshController;

// The main thread's share of moving into a room of the first world's fifth level (its second room is
// the largest arena): the old room let go, the items taken from their pools and placed, the stand-in
// enemies made, the drops handed out and the mesh rebuild started. The rebuild itself runs on the
// worker (see bench_navigation).
void BM_LoadRoom(benchmark::State& state) {
    Engine::TempFolder folder;
    Engine::TestWorld world(1.0f / 60.0f);
    Engine::PersistentData::SetPath(folder.Path().string());
    Lumaris::Serializer::Init();
    Lumaris::SaveController::Init(0.0f, false, 0.0f);
    auto save = Lumaris::SaveController::GetSaveObject<Lumaris::Ironpact::LevelSave>("level");
    save->LevelIndex = 4;
    Engine::SpriteAtlas::LoadDefault();
    Lumaris::Ironpact::RegisterGameTypes();
    Engine::AssetDatabase assets;
    assets.Load({"records", "templates", "levels"});
    Engine::AssetDatabase::SetMain(&assets);
    Engine::GameObject* host = Engine::GameObject::Create("Services");
    host->AddComponent<Lumaris::Tween>()->Init(300, 50, 50);
    Lumaris::Control::Init(Lumaris::InputType::Keyboard, nullptr, host);
    Lumaris::CurrencyController::Init(assets.Get<Lumaris::CurrencyDatabase>("currency_database"));
    Engine::SceneManager::SetBuildList({{"Level", Engine::SceneFile::Builder(assets, "GameTestLevel")}});
    Engine::SceneManager::LoadScene("Level");
    world.Step(2);
    const int room = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ActiveRoom::Unload();
        NavMeshController::Reset();
        LevelController::LoadRoom(room);
        state.PauseTiming();
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        world.Step();
        state.ResumeTiming();
    }
    state.SetLabel("level 5 room " + std::to_string(room + 1));
    Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
    Engine::SceneManager::Reset();
    Lumaris::Control::UnloadStatic();
    Lumaris::CurrencyController::UnloadStatic();
    Lumaris::Tween::UnloadStatic();
    Lumaris::PoolManager::UnloadStatic();
    Lumaris::SaveController::UnloadStatic();
    Engine::AssetDatabase::SetMain(nullptr);
}
BENCHMARK(BM_LoadRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
