/*
 * Assembles the models test scene: a lit stage, the humanoid with its animator, event relay and
 * ragdoll, and the ModelsShowcase that plays them. Build ensures a Tween exists, since the
 * showcase fades the rig with one, and gives up after the stage when the controller record is
 * missing. AddHandRig finds bones by path below the instantiated model, so those paths must match
 * the model's hierarchy. The showcase receives its references last, when everything they point to
 * exists.
 */
#include "presentation/animation/testscene/ModelsTestScene.h"

#include "core/tween/Tween.h"
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/model/Ragdoll.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Debug.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/animation/testscene/ModelsEventRelay.h"
#include "presentation/animation/testscene/ModelsShowcase.h"

namespace Lumaris {

namespace {

// Relative to the humanoid's root; the lower arm and hand paths are built by appending to it.
constexpr const char* kArm = "Hips/Spine/Chest/UpperArm.L";

// With a null parent the object stays at the scene's root; otherwise it is placed by local
// coordinates below the parent.
Engine::GameObject* AddShape(Engine::Scene& scene, const char* name, Engine::PrimitiveType shape,
                             const Engine::Color& color, Engine::Transform* parent) {
    Engine::GameObject* object = scene.CreateGameObject(name);
    if (parent) {
        object->transform()->SetParent(parent, false);
    }
    object->AddComponent<Engine::MeshFilter>(shape);
    // Each shape gets a material of its own, so colouring one does not change another.
    auto material = std::make_shared<Engine::Material>(Engine::ShaderKind::Lit, name);
    material->SetColor(color);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

void AddStage(Engine::Scene& scene) {
    Engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->backgroundColor = Engine::Color(0.12f, 0.13f, 0.17f, 1.0f);
    cameraObject->transform()->SetPosition({1.6f, 2.3f, 4.2f});
    // Follows SetPosition because the direction to look in depends on where the camera stands.
    cameraObject->transform()->LookAt(Engine::Vector3(-0.5f, 0.7f, 0.0f));
    Engine::GameObject* light = scene.CreateGameObject("Directional Light");
    light->AddComponent<Engine::Light>();
    light->transform()->SetEulerAngles({50.0f, 160.0f, 0.0f});
    Engine::GameObject* floor = AddShape(scene, "Floor", Engine::PrimitiveType::Plane,
                                         Engine::Color(0.35f, 0.39f, 0.33f, 1.0f), nullptr);
    // The box is 1 high and centred at -0.5, so it spans -1 to 0 and its top lies level with the
    // floor plane for the ragdoll to land on.
    auto* ground = floor->AddComponent<Engine::BoxCollider>();
    ground->SetSize({10.0f, 1.0f, 10.0f});
    ground->SetCenter({0.0f, -0.5f, 0.0f});
}

// The gun in the right hand, a grip on it for the left hand, both hands' rig and the chest's aim.
Engine::Rig* AddHandRig(Engine::Scene& scene, Engine::GameObject* humanoid) {
    Engine::Transform* root = humanoid->transform();
    Engine::Transform* gunHand = root->Find("Hips/Spine/Chest/UpperArm.R/LowerArm.R/Hand.R/GunHand");
    Engine::GameObject* gun = AddShape(scene, "Gun", Engine::PrimitiveType::Cube,
                                       Engine::Color(0.16f, 0.16f, 0.18f, 1.0f), gunHand);
    gun->transform()->SetLocalPosition({0.0f, 0.02f, 0.16f});
    gun->transform()->SetLocalScale({0.07f, 0.1f, 0.42f});
    // Parented to the hand instead of the gun, so the gun's uneven scale does not distort the
    // grip's offset.
    Engine::GameObject* grip = scene.CreateGameObject("LeftGrip");
    grip->transform()->SetParent(gunHand, false);
    grip->transform()->SetLocalPosition({-0.02f, -0.02f, 0.26f});

    Engine::GameObject* rigObject = scene.CreateGameObject("HandRig");
    rigObject->transform()->SetParent(root, false);
    auto* rig = rigObject->AddComponent<Engine::Rig>();
    // Starts without influence, so the jump, idle and run are plain animation; the showcase raises
    // it to 1 for shooting and back to 0 when the hit comes.
    rig->weight = 0.0f;
    auto* leftHand = scene.CreateGameObject("LeftHandIK")->AddComponent<Engine::TwoBoneIKConstraint>();
    leftHand->transform()->SetParent(rigObject->transform(), false);
    leftHand->root = root->Find(kArm);
    leftHand->mid = root->Find(std::string(kArm) + "/LowerArm.L");
    leftHand->tip = root->Find(std::string(kArm) + "/LowerArm.L/Hand.L");
    leftHand->target = grip->transform();
    // The hand is drawn to the grip's position only and keeps the rotation that the animation
    // gives it.
    leftHand->targetRotationWeight = 0.0f;

    Engine::GameObject* enemy = scene.CreateGameObject("AimTarget");
    // From the origin facing +z the target lies atan(2.5 / 3), about 40 degrees, to the side,
    // slightly more than the 35 set below as the aim's largest angle.
    enemy->transform()->SetPosition({2.5f, 1.2f, 3.0f});
    auto* aim = scene.CreateGameObject("ChestAim")->AddComponent<Engine::AimConstraint>();
    aim->transform()->SetParent(rigObject->transform(), false);
    aim->constrained = root->Find("Hips/Spine/Chest");
    aim->target = enemy->transform();
    aim->maxAngle = 35.0f;
    return rig;
}

}  // namespace

void ModelsTestScene::Build(Engine::Scene& scene) {
    // An instance that already exists is reused, so building the scene does not add a second one.
    if (!Tween::Instance()) {
        scene.CreateGameObject("Tween")->AddComponent<Tween>()->Init(64, 8, 8);
    }
    AddStage(scene);
    Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    const auto* controller =
        database ? database->Find<Engine::AnimatorController>("humanoid_controller") : nullptr;
    // Checked before the model is instantiated, so a failure leaves the stage without a half-built
    // humanoid.
    if (!controller) {
        Engine::Debug::LogError("Models: no animator controller \"humanoid_controller\"");
        return;
    }
    const auto model = Engine::ModelLibrary::Get("humanoid");
    Engine::GameObject* humanoid = model->Instantiate();
    // Instantiate is not told about a scene, so the new object is brought into this one here.
    scene.Adopt(humanoid);
    auto* animator = humanoid->AddComponent<Engine::Animator>();
    // The record outlives the scene: the database holds it for the whole run.
    animator->SetController(std::shared_ptr<const Engine::AnimatorController>(controller, [](auto*) {}));
    // The states come from the controller and the clips from the model, so the animator needs both
    // before the showcase triggers anything.
    animator->SetClips(model->clips);
    humanoid->AddComponent<Engine::BlobShadow>()->radius = 0.4f;
    humanoid->AddComponent<ModelsEventRelay>();
    auto* ragdoll = humanoid->AddComponent<Engine::Ragdoll>();
    // Runs before AddHandRig, so the gun, grip and rig objects are not yet below the transform it
    // is given.
    ragdoll->Initialise(humanoid->transform());

    auto* showcase = scene.CreateGameObject("Models Showcase")->AddComponent<ModelsShowcase>();
    // The showcase's Start triggers the jump through this reference, so it must be set before
    // Start runs; an empty one skips the jump.
    showcase->animator = animator;
    showcase->handRig = AddHandRig(scene, humanoid);
    showcase->ragdoll = ragdoll;
    showcase->character = humanoid->transform();
}

}  // namespace Lumaris
