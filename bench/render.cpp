#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GroundRing.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

using namespace Engine;

// A 1280x720 GL frame of 2000 primitives in a 50 x 40 grid seen from above at an angle, lit by one
// directional light. Arg 0: every primitive a cube with one material (the instanced baseline's scene);
// arg 1: cubes, spheres, cylinders and capsules with four materials, the shape of a level; arg 2: the
// cubes of arg 0, each with a blob shadow, and a ground ring around every tenth.
void BM_SceneFrame2000Primitives(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "x11", 0);
    Window::Options options;
    options.resizable = false;
    if (!Window::Create("bench", 1280, 720, options)) {
        state.SkipWithError(Window::lastError().c_str());
        return;
    }
    Window::SetVSync(false);
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({25, 30, -25});
    eye->transform()->LookAt(Vector3(25, 0, 20));
    eye->AddComponent<Camera>()->farClipPlane = 200.0f;
    GameObject::Create("Sun")->AddComponent<Light>();

    const bool mixed = state.range(0) == 1;
    const bool ground = state.range(0) == 2;
    const PrimitiveType shapes[4] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                     PrimitiveType::Capsule};
    std::shared_ptr<Material> materials[4];
    for (int i = 0; i < 4; ++i) {
        materials[i] = std::make_shared<Material>();
        materials[i]->SetColor(Color(0.3f + 0.2f * static_cast<float>(i), 0.5f, 0.8f, 1.0f));
    }
    for (int i = 0; i < 2000; ++i) {
        const int kind = mixed ? i % 4 : 0;
        GameObject* object = GameObject::Create("Shape");
        object->transform()->SetPosition({static_cast<float>(i % 50), 0.0f, static_cast<float>(i / 50)});
        object->transform()->SetLocalScale(Vector3(0.6f));
        object->AddComponent<MeshFilter>(shapes[kind]);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[kind]);
        if (ground) {
            object->AddComponent<BlobShadow>()->radius = 0.9f;
        }
        if (ground && i % 10 == 0) {
            auto* ring = object->AddComponent<GroundRing>();
            ring->radius = 1.2f;
            ring->dashes = 12;
        }
    }
    for (auto _ : state) {
        Renderer::Get().RenderFrame();
        // Reading a pixel waits for the GPU (llvmpipe) to finish the frame.
        benchmark::DoNotOptimize(Renderer::Get().ReadPixels(640, 360, 1, 1));
        Window::Swap();
    }
    state.counters["drawCalls"] = Renderer::Get().stats().drawCalls;
    state.counters["triangles"] = Renderer::Get().stats().triangles;
    Runtime::Shutdown();
    Window::Close();
}
// The CPU half of the same cube frame with the null backend: culling, sorting and instancing of 2000
// renderers into the draw list, which the GL frame adds to the raw draw.
void BM_SceneFrameBuild2000Cubes(benchmark::State& state) {
    GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>();
    auto material = std::make_shared<Material>();
    for (int i = 0; i < 2000; ++i) {
        GameObject* object = GameObject::Create("Cube");
        object->transform()->SetPosition(
            {static_cast<float>(i % 50) - 25.0f, 0.0f, static_cast<float>(i / 50) + 5.0f});
        object->AddComponent<MeshFilter>(PrimitiveType::Cube);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    for (auto _ : state) {
        Renderer::Get().RenderFrame();
        benchmark::DoNotOptimize(Renderer::Get().lastFrame().instances.data());
    }
    state.counters["instances"] = Renderer::Get().stats().instances;
    Runtime::Shutdown();
}
BENCHMARK(BM_SceneFrameBuild2000Cubes)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SceneFrame2000Primitives)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("scene")
    ->Unit(benchmark::kMillisecond);

}  // namespace
