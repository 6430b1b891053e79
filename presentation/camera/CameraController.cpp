/*
 * Chooses the live virtual camera by priority and moves the hidden internal target that the
 * cameras follow. Init fills the static state that the static methods share, and SetMainTarget
 * then points the cameras at the internal target and enables the brain. From then on LateUpdate
 * places the internal target each frame from the followed character's position, its facing and the
 * enemy's direction. Destroying the current controller resets the shared state.
 */
#include "presentation/camera/CameraController.h"

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/util/Format.h"

namespace Lumaris::Ironpact {

Engine::Ref<CameraController> CameraController::cameraController;
std::map<CameraType, int> CameraController::virtualCamerasLink;
Engine::Ref<Engine::Camera> CameraController::mainCamera;
Engine::Ref<Engine::Transform> CameraController::mainTarget;
int CameraController::activeVirtualCamera = -1;
Engine::Ref<Engine::Transform> CameraController::internalTarget;
bool CameraController::cameraShiftEnabled = true;
Engine::Vector3 CameraController::enemyDirection{0.0f};
Engine::Ref<Engine::Transform> CameraController::targetEnemy;

void CameraController::Init() {
    // Clears whatever an earlier controller left in the statics. An old active index would
    // otherwise let EnableCamera return early or index into the wrong list.
    ResetStatics();
    cameraController = this;
    mainCamera = GetComponent<Engine::Camera>();
    // Maps each type to its index in virtualCameras. If two entries share a type, the later index
    // replaces the earlier one.
    for (std::size_t i = 0; i < virtualCameras.size(); ++i) {
        virtualCameras[i].Initialise();
        virtualCamerasLink[virtualCameras[i].CameraType()] = static_cast<int>(i);
    }
    if (cameraBrain) {
        cameraBrain->SetEnabled(false);
    }
    // Needs the links built above, since EnableCamera looks the type up there.
    EnableCamera(firstCamera);
    Engine::GameObject* target = Engine::GameObject::Create(INTERNAL_TARGET_NAME, gameObject()->scene());
    internalTarget = target->transform();
    // The internal target stands in as the main target until SetMainTarget supplies a real one;
    // LateUpdate recognises this case and leaves it in place.
    mainTarget = internalTarget;
}

void CameraController::OnDestroy() {
    for (const VirtualCameraCase& camera : virtualCameras) {
        camera.StopShake();
    }
    // Another controller may have taken over the statics by now, and its state must survive this
    // one's destruction.
    if (cameraController.Get() == this) {
        ResetStatics();
    }
}

void CameraController::ResetStatics() {
    cameraController.Reset();
    virtualCamerasLink.clear();
    mainCamera.Reset();
    mainTarget.Reset();
    activeVirtualCamera = -1;
    internalTarget.Reset();
    cameraShiftEnabled = true;
    enemyDirection = Engine::Vector3(0.0f);
    targetEnemy.Reset();
}

VirtualCameraCase* CameraController::ActiveVirtualCamera() {
    CameraController* controller = cameraController.Get();
    if (!controller || activeVirtualCamera < 0) {
        return nullptr;
    }
    // Points into the controller's vector, so the pointer must not be kept across a change to that
    // list.
    return &controller->virtualCameras[static_cast<std::size_t>(activeVirtualCamera)];
}

VirtualCameraCase* CameraController::GetCamera(CameraType type) {
    CameraController* controller = cameraController.Get();
    const auto link = virtualCamerasLink.find(type);
    if (!controller || link == virtualCamerasLink.end()) {
        Engine::Debug::LogError(
            Engine::Format("[CameraController] No virtual camera of type {0}.", static_cast<int>(type)));
        return nullptr;
    }
    return &controller->virtualCameras[static_cast<std::size_t>(link->second)];
}

void CameraController::EnableCamera(CameraType type) {
    const VirtualCameraCase* active = ActiveVirtualCamera();
    if (active && active->CameraType() == type) {
        return;
    }
    // The lookup comes before any priority changes, so a type without a camera leaves the current
    // view live.
    VirtualCameraCase* next = GetCamera(type);
    if (!next) {
        return;
    }
    for (const VirtualCameraCase& camera : cameraController->virtualCameras) {
        if (Engine::VirtualCamera* virtualCamera = camera.VirtualCamera()) {
            virtualCamera->SetPriority(UNACTIVE_CAMERA_PRIORITY);
        }
    }
    activeVirtualCamera = virtualCamerasLink[type];
    if (Engine::VirtualCamera* virtualCamera = next->VirtualCamera()) {
        virtualCamera->SetPriority(ACTIVE_CAMERA_PRIORITY);
    }
}

// A null target is ignored and the previous one stays. The brain is off while the cameras are
// retargeted, and is enabled again once it has been moved to the target's position.
void CameraController::SetMainTarget(Engine::Transform* target) {
    CameraController* controller = cameraController.Get();
    Engine::Transform* internal = internalTarget.Get();
    if (!controller || !internal || !target) {
        return;
    }
    mainTarget = target;
    internal->SetPosition(target->position());
    Engine::CameraBrain* brain = controller->cameraBrain.Get();
    if (brain) {
        brain->SetEnabled(false);
    }
    for (const VirtualCameraCase& camera : controller->virtualCameras) {
        if (Engine::VirtualCamera* virtualCamera = camera.VirtualCamera()) {
            virtualCamera->follow = internal;
            virtualCamera->lookAt = internal;
        }
    }
    if (brain) {
        brain->transform()->SetPosition(target->position());
        brain->SetEnabled(true);
    }
}

void CameraController::LateUpdate() {
    Engine::Transform* target = mainTarget.Get();
    Engine::Transform* internal = internalTarget.Get();
    // Until a real target is set (or once it is gone) the internal target stays put: leading itself
    // would push it further every frame.
    if (!target || !internal || target == internal) {
        return;
    }
    // With the shift off the internal target sits exactly on the character. The stored offsets are
    // kept and easing resumes from them when the shift is turned back on.
    if (!cameraShiftEnabled) {
        internal->SetPosition(target->position());
        return;
    }
    PlaceInternalTarget(*target, *internal);
}

// Adds two eased offsets to the character's position: a lead along its facing and a lean towards
// the enemy.
void CameraController::PlaceInternalTarget(Engine::Transform& target, Engine::Transform& internal) {
    const float deltaTime = Engine::Time::deltaTime;
    const Engine::Vector3 facing = target.forward();
    const Engine::Vector3 forwardGoal(facing.x * forwardX, 0.0f, facing.z * forwardZ);
    // Covers a share of the remaining gap each frame. With a multiplier of 4 and a frame of 0.02 s
    // that is 8%; a frame of 0.3 s gives 1.2, which the clamp cuts to 1 so the offset lands on its
    // goal instead of passing it.
    forward += (forwardGoal - forward) * Engine::Mathf::Clamp01(deltaTime * forwardLerpMultiplier);

    Engine::Vector3 toEnemy(0.0f);
    // The direction is normalized, so the lean doesn't grow with the enemy's distance. Without an
    // enemy the goal is zero and the lean eases back out.
    if (Engine::Transform* enemy = targetEnemy.Get()) {
        toEnemy = Engine::Vectors::Normalized(enemy->position() - target.position());
    }
    const Engine::Vector3 enemyGoal(toEnemy.x * enemyShiftX, toEnemy.y, toEnemy.z * enemyShiftZ);
    enemyDirection +=
        (enemyGoal - enemyDirection) * Engine::Mathf::Clamp01(deltaTime * enemyShiftLerpMultiplier);

    internal.SetPosition(target.position() + forward + enemyDirection);
}

}  // namespace Lumaris::Ironpact
