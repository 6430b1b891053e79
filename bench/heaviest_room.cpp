#include <benchmark/benchmark.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "bench/fixtures/EnemiesArena.h"
#include "bench/fixtures/ProjectileVolley.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/navigation/NavMeshCrowd.h"
#include "engine/physics/Physics.h"
#include "gameplay/level/ActiveRoom.h"
#include "progression/previews/GameSprites.h"

namespace {

using Lumaris::LevelSystem::ActiveRoom;

constexpr float kStep = 0.02f;
constexpr float kReach = 20.0f;

// The heaviest room of a level: the enemies' arena (20 enemies and the bomber boss on a built navigation
// mesh) with the player standing in it firing 200 live projectiles at them. The enemies are tough, so the
// room stays full however long it is stepped.
class HeaviestRoom {
public:
    HeaviestRoom() {
        Lumaris::Ironpact::GameSprites::Load();
        assets_.Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(&assets_);
        ActiveRoom::Initialise(arena_.Room());
        volley_.emplace(
            assets_, [this]() -> const auto& { return arena_.Enemies(); },
            [this] {
                return arena_.PlayerPosition() + Engine::Vector3{0.0f, 1.0f, 0.0f};
            },
            kReach);
        Step(5);
    }
    ~HeaviestRoom() {
        ActiveRoom::Unload();
        Engine::AssetDatabase::SetMain(nullptr);
    }
    HeaviestRoom(const HeaviestRoom&) = delete;
    HeaviestRoom& operator=(const HeaviestRoom&) = delete;

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            arena_.Step();
            volley_->RefireSpent();
        }
    }
    std::vector<Bench::ProjectileVolley::Frame> Record(int steps) {
        std::vector<Bench::ProjectileVolley::Frame> frames;
        for (int i = 0; i < steps; ++i) {
            Step();
            frames.push_back(volley_->Capture());
        }
        return frames;
    }
    // The enemies' and projectiles' code off; the agents keep chasing the player.
    void SwitchOffGameCode() {
        arena_.FreezeEnemyCode();
        volley_->SwitchOffGameCode();
    }
    void Replay(const Bench::ProjectileVolley::Frame& frame) { volley_->Replay(frame); }

private:
    // Declared first so the scene the arena tears down goes before the templates it was built from.
    Engine::AssetDatabase assets_;
    Bench::EnemiesArena arena_{false, Bench::EnemiesArena::Mode::Full, true};
    std::optional<Bench::ProjectileVolley> volley_;
};

// One fixed step of the whole game in that room: the enemies' frames and their shots, the projectiles'
// flight and hits, the physics step, the crowd, the tweens and effects, and the re-firing of spent ones.
void BM_HeaviestRoomStep(benchmark::State& state) {
    HeaviestRoom room;
    for (auto _ : state) {
        room.Step();
    }
    state.SetLabel("20 enemies, boss, 200 projectiles, firing");
}
BENCHMARK(BM_HeaviestRoomStep)->Unit(benchmark::kMicrosecond);

// The baseline: the raw physics step plus the crowd update for the same bodies and agents, the
// projectiles put where recorded steps of play left them, no game code running.
void BM_HeaviestRoomPhysicsAndCrowdAlone(benchmark::State& state) {
    HeaviestRoom room;
    const auto frames = room.Record(300);
    room.SwitchOffGameCode();
    std::size_t next = 0;
    for (auto _ : state) {
        room.Replay(frames[next]);
        next = (next + 1) % frames.size();
        Engine::Physics::Simulate(kStep);
        Engine::NavMeshCrowd::Get().Step(kStep);
    }
    state.SetLabel("same bodies and agents, no game code");
}
BENCHMARK(BM_HeaviestRoomPhysicsAndCrowdAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
