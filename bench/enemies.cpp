/*
 * Times one arena step under the four pairs of its two arguments: whether all enemies flee, and
 * whether the arena runs in full or with physics and crowd alone. With equal fleeing, the gap
 * between the two modes is the cost of the enemies' own frames.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/fixtures/EnemiesArena.h"

namespace {

using Bench::EnemiesArena;

// One 0.02 s step (the physics step, the crowd and every enemy's frame) of the arena.
void BM_EnemiesStep(benchmark::State& state) {
    const bool allFleeing = state.range(0) == 1;
    const auto mode = state.range(1) == 1 ? EnemiesArena::Mode::PhysicsAndCrowd : EnemiesArena::Mode::Full;
    EnemiesArena arena(allFleeing, mode);
    for (auto _ : state) {
        arena.Step();
    }
    state.SetLabel(std::string(mode == EnemiesArena::Mode::Full ? "enemies, physics and crowd"
                                                                : "physics and crowd alone") +
                   (allFleeing ? ", all fleeing" : ""));
}
BENCHMARK(BM_EnemiesStep)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
