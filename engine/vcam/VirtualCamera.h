#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/vcam/CameraState.h"

namespace Engine {

// A camera pose the real camera can take: it follows one target at an offset and aims at another.
// Several may exist; the CameraBrain shows the live one, the enabled camera with the highest priority.
// Without a follow target the camera stays where its object is; without a look-at target it keeps its
// object's rotation. A CameraNoise on the same object wobbles the pose.
class VirtualCamera : public Behaviour {
public:
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset{0.0f};  // world-space offset of the camera from the follow target
    Vector3 lookAtOffset{0.0f};  // world-space offset of the aim point from the look-at target
    // Seconds in which the camera closes about two thirds of the gap to its follow point; 0 sticks to it.
    float followDamping = 0.0f;
    float fieldOfView = 60.0f;

    int priority() const { return priority_; }
    // A camera given a new priority counts as the newest among equals.
    void SetPriority(int priority);

    // The enabled camera on an active object with the highest priority; among equals, the one enabled or
    // re-prioritised last. Null when there is none.
    static VirtualCamera* Live();

    // Works out this frame's pose (noise included) and moves the object along with it.
    const CameraState& UpdateState(float deltaTime);
    // The next UpdateState lands on the targets at once instead of damping towards them.
    void SnapToTargets() { hasPose_ = false; }
    // The pose of the last UpdateState.
    const CameraState& State() const { return state_; }

    void OnEnable() override;
    void OnDisable() override;
    ~VirtualCamera() override;

private:
    Vector3 FollowPosition(float deltaTime);
    Quaternion AimRotation(const Vector3& position) const;
    void Stamp();

    int priority_ = 10;
    std::uint64_t activation_ = 0;
    bool hasPose_ = false;
    CameraState state_;
};

IRONPACT_REFLECT(VirtualCamera, follow, lookAt, followOffset, lookAtOffset, followDamping, fieldOfView)

}  // namespace Engine
