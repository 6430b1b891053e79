#include <benchmark/benchmark.h>

#include <vector>

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace {

using Lumaris::Tween;
using Lumaris::UpdateMethod;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no case completes while the benchmark runs.
constexpr float kLongTime = 1.0e6f;

// A live tween component with room for `count` per-frame cases, torn down with the runtime.
class TweenHost {
public:
    explicit TweenHost(int count) {
        Engine::GameObject* host = Engine::GameObject::Create("Tween");
        host->AddComponent<Tween>()->Init(count, 30, 0);
    }
    ~TweenHost() {
        Tween::UnloadStatic();
        Engine::Runtime::Shutdown();
    }
    TweenHost(const TweenHost&) = delete;
    TweenHost& operator=(const TweenHost&) = delete;

    // One per-frame pass over every active case.
    static void Pass() { Tween::Holder(UpdateMethod::PerFrame)->Advance(kFrame, kFrame); }
};

// Seconds per active case per pass (printed with an SI prefix: "25n" is 25 ns).
void ReportPerCase(benchmark::State& state, int cases) {
    state.counters["per_case"] =
        benchmark::Counter(static_cast<double>(cases) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Float tweens delivering their value to a callback every pass.
void BM_FloatTweensPass(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    {
        TweenHost host(cases);
        float sink = 0.0f;
        for (int i = 0; i < cases; ++i) {
            Tween::DoFloat(0.0f, 1.0f, kLongTime, [&sink](float value) {
                sink += value;
            }).SetEasing(Lumaris::Ease::Type::QuadOut);
        }
        for (auto _ : state) {
            TweenHost::Pass();
        }
        benchmark::DoNotOptimize(sink);
        ReportPerCase(state, cases);
    }
}
BENCHMARK(BM_FloatTweensPass)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Position tweens on separate objects, each pass writing a world position.
void BM_TransformTweensPass(benchmark::State& state) {
    const int cases = static_cast<int>(state.range(0));
    {
        TweenHost host(cases);
        for (int i = 0; i < cases; ++i) {
            Engine::Transform* transform = Engine::GameObject::Create("Moving")->transform();
            Lumaris::TransformTweenCases::DOMove(transform, Engine::Vector3(1.0f, 2.0f, 3.0f), kLongTime)
                .SetEasing(Lumaris::Ease::Type::SineInOut);
        }
        for (auto _ : state) {
            TweenHost::Pass();
        }
        ReportPerCase(state, cases);
    }
}
BENCHMARK(BM_TransformTweensPass)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
