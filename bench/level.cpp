#include <benchmark/benchmark.h>

#include "app/GameTypes.h"
#include "core/pool/PoolManager.h"
#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneFile.h"
#include "engine/navigation/NavMeshBuildWorker.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/PersistentData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/drop/Drop.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelSave.h"
#include "gameplay/navigation/NavMeshController.h"
#include "gameplay/testscene/GameTestScript.h"
#include "presentation/input/Control.h"
#include "progression/currency/CurrencyController.h"
#include "progression/currency/CurrencyDatabase.h"
#include "progression/previews/GameSprites.h"

namespace {

using Lumaris::LevelSystem::ActiveRoom;
using Lumaris::LevelSystem::LevelController;
using Lumaris::LevelSystem::NavMeshController;

// The game scene with the stand-in character and enemies at the first world's fifth level, started as
// the start-up scene would leave things.
class GameScene {
public:
    GameScene() : world(1.0f / 60.0f) {
        Engine::PersistentData::SetPath(folder.Path().string());
        Lumaris::Serializer::Init();
        Lumaris::SaveController::Init(0.0f, false, 0.0f);
        Lumaris::SaveController::GetSaveObject<Lumaris::Ironpact::LevelSave>("level")->LevelIndex = 4;
        Lumaris::Ironpact::GameSprites::Load();
        Lumaris::Ironpact::RegisterGameTypes();
        assets.Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(&assets);
        Engine::GameObject* host = Engine::GameObject::Create("Services");
        host->AddComponent<Lumaris::Tween>()->Init(300, 50, 50);
        Lumaris::Control::Init(Lumaris::InputType::Keyboard, nullptr, host);
        Lumaris::CurrencyController::Init(assets.Get<Lumaris::CurrencyDatabase>("currency_database"));
        Engine::SceneManager::SetBuildList({{"Level", Engine::SceneFile::Builder(assets, "GameTestLevel")}});
        Engine::SceneManager::LoadScene("Level");
        world.Step(2);
        if (auto* script = Engine::FindObjectOfType<Lumaris::Ironpact::GameTestScript>()) {
            script->SetEnabled(false);
        }
    }
    ~GameScene() {
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        Engine::SceneManager::Reset();
        Lumaris::Control::UnloadStatic();
        Lumaris::CurrencyController::UnloadStatic();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
        Lumaris::SaveController::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    Engine::TempFolder folder;
    Engine::TestWorld world;
    Engine::AssetDatabase assets;
};

// The main thread's share of moving into a room of the first world's fifth level (its second room is
// the largest arena): the old room let go, the items taken from their pools and placed, the stand-in
// enemies made, the drops handed out and the mesh rebuild started. The rebuild itself runs on the
// worker (see bench_navigation).
void BM_LoadRoom(benchmark::State& state) {
    GameScene game;
    Engine::TestWorld& world = game.world;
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
}
BENCHMARK(BM_LoadRoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of play in a room with 10 enemies and 60 drops in flight or lying on the floor.
void BM_FrameTenEnemiesSixtyDrops(benchmark::State& state) {
    GameScene game;
    LevelController::OnGameStarted(true);
    Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
    game.world.Step(3);
    const Engine::ObjectTemplate& enemy = game.assets.Get<Engine::ObjectTemplate>("test_enemy");
    for (int i = static_cast<int>(ActiveRoom::Enemies().size()); i < 10; ++i) {
        Lumaris::LevelSystem::EnemyEntityData entity(0, {-6.0f + 1.3f * static_cast<float>(i), 0.0f, 14.0f},
                                                     {1, 0, 0, 0}, {1, 1, 1}, false, {});
        ActiveRoom::SpawnEnemy(enemy, entity, true);
    }
    Lumaris::Ironpact::DropData coin;
    coin.dropType = Lumaris::Ironpact::DropableItemType::Currency;
    coin.amount = 1;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every second a new throw of 60 coins, so some fly while others lie.
        if (frames++ % 60 == 0) {
            for (int i = 0; i < 60; ++i) {
                Lumaris::LevelSystem::Drop::DropItem(coin, {0.0f, 0.0f, 10.0f}, Engine::Vector3{0.0f},
                                                     Lumaris::LevelSystem::DropFallingStyle::Coin, 30.0f);
            }
        }
        state.ResumeTiming();
        game.world.Step();
    }
}
BENCHMARK(BM_FrameTenEnemiesSixtyDrops)->Unit(benchmark::kMicrosecond);

}  // namespace
