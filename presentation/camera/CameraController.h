#pragma once

#include <map>
#include <vector>

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/vcam/CameraBrain.h"
#include "presentation/camera/CameraType.h"
#include "presentation/camera/VirtualCameraCase.h"

namespace Lumaris::Ironpact {

// The game scene's main camera: one virtual camera per view, exactly one of them live, all of them
// following a hidden target that leads the followed character in its facing direction and leans
// towards the enemy it fights.
class CameraController : public Engine::Behaviour {
public:
    static constexpr int ACTIVE_CAMERA_PRIORITY = 100;
    static constexpr int UNACTIVE_CAMERA_PRIORITY = 0;
    static constexpr const char* INTERNAL_TARGET_NAME = "[Internal Camera Target]";

    Engine::Ref<Engine::CameraBrain> cameraBrain;
    CameraType firstCamera = CameraType::Menu;
    std::vector<VirtualCameraCase> virtualCameras;  // one per type
    float forwardX = 4.0f;
    float forwardZ = 1.0f;
    float forwardLerpMultiplier = 4.0f;
    float enemyShiftX = 4.0f;
    float enemyShiftZ = 1.0f;
    float enemyShiftLerpMultiplier = 4.0f;

    void Init();
    void LateUpdate() override;
    void OnDestroy() override;

    static Engine::Camera* MainCamera() { return mainCamera.Get(); }
    static Engine::Transform* MainTarget() { return mainTarget.Get(); }
    static VirtualCameraCase* ActiveVirtualCamera();
    static Engine::Transform* InternalTarget() { return internalTarget.Get(); }

    static void SetMainTarget(Engine::Transform* target);
    // The enemy's transform, or null to clear it.
    static void SetEnemyTarget(Engine::Transform* enemy) { targetEnemy = enemy; }
    static void SetCameraShiftState(bool state) { cameraShiftEnabled = state; }
    // Null (with an error) for a type that has no camera.
    static VirtualCameraCase* GetCamera(CameraType type);
    static void EnableCamera(CameraType type);

private:
    void PlaceInternalTarget(Engine::Transform& target, Engine::Transform& internal);
    static void ResetStatics();

    Engine::Vector3 forward{0.0f};

    static Engine::Ref<CameraController> cameraController;
    static std::map<CameraType, int> virtualCamerasLink;
    static Engine::Ref<Engine::Camera> mainCamera;
    static Engine::Ref<Engine::Transform> mainTarget;
    static int activeVirtualCamera;  // index into virtualCameras, -1 for none
    static Engine::Ref<Engine::Transform> internalTarget;
    static bool cameraShiftEnabled;
    static Engine::Vector3 enemyDirection;
    static Engine::Ref<Engine::Transform> targetEnemy;
};

IRONPACT_REFLECT(CameraController, cameraBrain, firstCamera, virtualCameras, forwardX, forwardZ,
                 forwardLerpMultiplier, enemyShiftX, enemyShiftZ, enemyShiftLerpMultiplier)

}  // namespace Lumaris::Ironpact
