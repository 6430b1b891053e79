/*
 * Measures the cost of animating, skinning and drawing a crowd of characters, and of loading the
 * models. The three character benchmarks share SpawnCharacters and add work in stages: animation
 * alone, then a rendered frame without a window, then a frame drawn in a real one. Each builds its
 * scene before the timed loop and shuts the runtime down after it, because the benchmark library
 * may call a function several times while it settles on an iteration count.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/AnimationPass.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/reflect/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace {

using namespace Engine;

// The benchmark names spell this number out, so changing it means renaming them too.
constexpr int kCharacters = 40;

std::shared_ptr<AnimatorController> HumanoidController() {
    std::ifstream file(std::string(IRONPACT_SOURCE_ASSETS) + "/records/animation/humanoid_controller.json");
    nlohmann::json records = nlohmann::json::parse(file);
    // The file holds an array, and its first record is the controller. A missing file or an empty
    // array throws here instead of giving a benchmark without animation.
    nlohmann::json record = records.at(0);
    // These two keys describe the record and are taken out so that the strict reader gets just the
    // controller's fields.
    record.erase("id");
    record.erase("type");
    auto controller = std::make_shared<AnimatorController>();
    FromJsonStrict(record.dump(), *controller, "humanoid_controller");
    return controller;
}

// 40 humanoids in a grid, half running and half idle, every one shooting on its upper-body layer
// with its left hand on a grip by two-bone IK and its chest aimed at a target.
void SpawnCharacters() {
    const auto model = ModelLibrary::Get("humanoid");
    const auto controller = HumanoidController();
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetPosition({0.0f, 1.2f, 30.0f});
    for (int i = 0; i < kCharacters; ++i) {
        GameObject* humanoid = model->Instantiate();
        // Eight columns and five rows, 1.5 apart. Character 13 is in column 5 of row 1, at x = 5 *
        // 1.5 - 5 = 2.5 and z = 1 * 1.5 + 4 = 5.5.
        humanoid->transform()->SetPosition(
            {static_cast<float>(i % 8) * 1.5f - 5.0f, 0.0f, static_cast<float>(i / 8) * 1.5f + 4.0f});
        auto* animator = humanoid->AddComponent<Animator>();
        animator->SetController(controller);
        animator->SetClips(model->clips);
        animator->SetBool("IsRunning", i % 2 == 0);
        // The last argument grows by 0.1 per character, so they don't all start the shot loop with
        // the same value.
        animator->Play("ShotLoop", animator->GetLayerIndex("Shooting"), static_cast<float>(i) * 0.1f);
        Transform* root = humanoid->transform();
        GameObject* grip = GameObject::Create("Grip");
        // The grip hangs from the right hand, so the left hand's target moves with the animated
        // right arm and the IK has a new pose to solve as the clips advance.
        grip->transform()->SetParent(root->Find("Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R/GunHand"),
                                     false);
        grip->transform()->SetLocalPosition({0.0f, 0.0f, 0.25f});
        GameObject* rig = GameObject::Create("Rig");
        rig->transform()->SetParent(root, false);
        // Both constraints are parented under this object, which gives each character one rig with
        // two constraints, 80 in all.
        rig->AddComponent<Rig>();
        auto* hand = GameObject::Create("LeftHandIK")->AddComponent<TwoBoneIKConstraint>();
        hand->transform()->SetParent(rig->transform(), false);
        hand->root = root->Find("Hips/Spine/Chest/UpperArm.L");
        hand->mid = root->Find("Hips/Spine/Chest/UpperArm.L/LowerArm.L");
        hand->tip = root->Find("Hips/Spine/Chest/UpperArm.L/LowerArm.L/Hand.L");
        hand->target = grip->transform();
        auto* aim = GameObject::Create("ChestAim")->AddComponent<AimConstraint>();
        aim->transform()->SetParent(rig->transform(), false);
        aim->constrained = root->Find("Hips/Spine/Chest");
        aim->target = target->transform();
        aim->maxAngle = 35.0f;
    }
}

void PlaceCamera() {
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition({0.0f, 12.0f, -6.0f});
    // Looks down at a point inside the grid, whose rows run from z = 4 to z = 10.
    eye->transform()->LookAt(Vector3(0.0f, 0.0f, 8.0f));
    eye->AddComponent<Camera>();
    GameObject::Create("Sun")->AddComponent<Light>();
}

// One frame's animation work: 40 animators sampled and blended, then 80 constraints solved.
void BM_Animate40Characters(benchmark::State& state) {
    SpawnCharacters();
    // A fixed step makes the clips advance equally on each iteration, however long the iteration
    // really takes.
    Time::deltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
        AnimationPass::Run();
    }
    Runtime::Shutdown();
}
BENCHMARK(BM_Animate40Characters)->Unit(benchmark::kMillisecond);

// The whole CPU side of a frame of 40 skinned characters: the animation pass, then the draw list
// with each character's joint matrices (the skinning work the CPU does), with the null backend.
void BM_AnimateAndSkin40Characters(benchmark::State& state) {
    PlaceCamera();
    SpawnCharacters();
    Time::deltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
        AnimationPass::Run();
        Renderer::Get().RenderFrame();
        benchmark::DoNotOptimize(Renderer::Get().lastFrame().jointMatrices.data());
    }
    // Counts the matrices of the last frame, not a sum over iterations, and is read before the
    // shutdown.
    state.counters["joints"] = static_cast<double>(Renderer::Get().lastFrame().jointMatrices.size());
    Runtime::Shutdown();
}
BENCHMARK(BM_AnimateAndSkin40Characters)->Unit(benchmark::kMillisecond);

// The same frame drawn by GL at 1280x720 (llvmpipe under Xvfb): skinning in the vertex shader.
void BM_AnimateAndDraw40Characters(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment, so the caller's choice wins.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    Window::Options options;
    options.resizable = false;
    if (!Window::Create("bench", 1280, 720, options)) {
        state.SkipWithError(Window::lastError().c_str());
        // Nothing has been spawned yet at this point, so there is nothing to shut down.
        return;
    }
    // With vertical sync on, Swap could wait for the display, and the result would show the
    // refresh rate rather than the drawing cost.
    Window::SetVSync(false);
    PlaceCamera();
    SpawnCharacters();
    Time::deltaTime = 1.0f / 60.0f;
    for (auto _ : state) {
        AnimationPass::Run();
        Renderer::Get().RenderFrame();
        // Reading back the middle pixel makes GL finish the frame within the timed loop; otherwise
        // the drawing could still be queued when the iteration ends.
        benchmark::DoNotOptimize(Renderer::Get().ReadPixels(640, 360, 1, 1));
        Window::Swap();
    }
    state.counters["drawCalls"] = Renderer::Get().stats().drawCalls;
    // The runtime goes first, while the window it was drawing to still exists.
    Runtime::Shutdown();
    Window::Close();
}
BENCHMARK(BM_AnimateAndDraw40Characters)->Unit(benchmark::kMillisecond);

// Reading every generated model of the game from its file.
void BM_LoadEveryModel(benchmark::State& state) {
    int models = 0;
    for (auto _ : state) {
        // Empties the library on each pass so that the models of the pass before are not reused.
        // The clearing is part of the measured time.
        ModelLibrary::Clear();
        models = ModelLibrary::LoadAll();
    }
    state.counters["models"] = models;
}
BENCHMARK(BM_LoadEveryModel)->Unit(benchmark::kMillisecond);

}  // namespace
