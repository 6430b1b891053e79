#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/model/ModelLibrary.h"
#include "engine/model/ModelPreviewAtlas.h"
#include "engine/render/Window.h"
#include "progression/previews/ModelPreviewList.h"

namespace {

// The start-up preview step in a GL window: every character stage and weapon of the shipped records
// rendered into its cell, read back, averaged down and registered as sprites. The models are loaded once
// before timing (the game loads them for its levels anyway); the list is read from the record files in
// each iteration, as start-up does.
void BM_PreviewStep(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "x11", 0);
    Engine::Window::Options options;
    options.resizable = false;
    if (!Engine::Window::Create("bench", 1280, 720, options)) {
        state.SkipWithError(Engine::Window::lastError().c_str());
        return;
    }
    if (Engine::ModelLibrary::LoadAll() == 0) {
        state.SkipWithError("no generated models (build the models target)");
        Engine::Window::Close();
        return;
    }
    std::size_t renders = 0;
    for (auto _ : state) {
        const auto previews = Lumaris::Ironpact::ModelPreviewList::FromRecords(IRONPACT_SOURCE_ASSETS);
        benchmark::DoNotOptimize(Engine::ModelPreviewAtlas::Build(previews));
        renders = previews.size();
    }
    state.counters["renders"] = static_cast<double>(renders);
    Engine::Window::Close();
}
BENCHMARK(BM_PreviewStep)->Unit(benchmark::kMillisecond);

}  // namespace
