/*
 * Two benchmarks time the scene core inside a TestWorld. The first steps frames over many spinning
 * objects, the second instantiates a template, destroys the instance and steps once per iteration.
 * Objects, template file and database are prepared before the timed loops, so their cost stays out
 * of the results.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "core/components/AutoRotate.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

namespace {

// A frame of the scene core alone: 1000 objects, each with one behaviour doing a little work.
void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine::TestWorld world;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject::Create("Spinner")->AddComponent<Lumaris::AutoRotate>();
    }
    // An untimed step first, so work that only a first frame has to do is not measured.
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
    // Counts one item per object and frame: 500 iterations with 1000 objects report 500000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(1000);

// A ten-object template (a root with nine children, each with a behaviour), built and destroyed again
// within one frame.
void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    Engine::TestWorld world;
    // The JSON written below names its component type by this string, so the two must match.
    Engine::ComponentRegistry::Register<Lumaris::AutoRotate>("AutoRotate");
    const Engine::TempFolder folder;
    std::filesystem::create_directories(folder / "templates");
    std::ofstream file(folder / "templates" / "squad.json");
    file << R"({"id": "squad", "type": "ObjectTemplate", "name": "Squad",
                "components": [{"type": "AutoRotate"}], "children": [)";
    for (int i = 0; i < 9; ++i) {
        file << (i ? "," : "")
             << R"({"name": "Member", "components": [{"type": "AutoRotate", "rotationSpeed": 5}]})";
    }
    file << "]}";
    // The stream would otherwise stay open to the end of the function; closing it puts the
    // buffered text on disk before Load reads the folder.
    file.close();
    Engine::AssetDatabase database(folder.Path());
    database.Load({"templates"});
    const auto& squad = database.Get<Engine::ObjectTemplate>("squad");
    for (auto _ : state) {
        Engine::GameObject* instance = Engine::Instantiate(squad);
        Engine::Destroy(instance);
        world.Step();
    }
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

}  // namespace
