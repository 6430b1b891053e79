/*
 * Keeps a shared list of the enabled virtual cameras, picks the live one from it and works out a
 * camera's pose. Enabling lists a camera and stamps it from a rising counter; disabling or
 * destroying it takes it off again. UpdateState finds the position first, because the aim is taken
 * from there.
 */
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/vcam/CameraNoise.h"

namespace Engine {
namespace {

std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

std::uint64_t NextActivation() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

void VirtualCamera::SetPriority(int priority) {
    priority_ = priority;
    Stamp();
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Enabled()) {
        // Stamps are unique, so equal priorities still give one winner whatever the list order.
        if (!live || camera->priority_ > live->priority_ ||
            (camera->priority_ == live->priority_ && camera->activation_ > live->activation_)) {
            live = camera;
        }
    }
    return live;
}

const CameraState& VirtualCamera::UpdateState(float deltaTime) {
    const Vector3 position = FollowPosition(deltaTime);
    const Quaternion rotation = AimRotation(position);
    if (follow) {
        transform()->SetPosition(position);
    }
    if (lookAt) {
        transform()->SetRotation(rotation);
    }
    hasPose_ = true;
    state_ = CameraState{position, rotation, fieldOfView};
    // Noise changes state_ alone, not the transform, since the next damped step starts from the
    // transform and would carry the wobble along.
    if (auto* noise = GetComponent<CameraNoise>(); noise && noise->enabled()) {
        noise->Advance(deltaTime);
        state_ = noise->Apply(state_);
    }
    return state_;
}

Vector3 VirtualCamera::FollowPosition(float deltaTime) {
    if (!follow) {
        return transform()->position();
    }
    const Vector3 goal = follow->position() + followOffset;
    if (!hasPose_ || followDamping <= 0.0f) {
        return goal;
    }
    const Vector3 current = transform()->position();
    // Exponential decay keeps the pace independent of frame rate: with a damping of 0.5 and a
    // still goal, one step of 0.5 s or two of 0.25 s both cover about 63% of the gap.
    const float t = 1.0f - std::exp(-deltaTime / followDamping);
    return current + (goal - current) * t;
}

Quaternion VirtualCamera::AimRotation(const Vector3& position) const {
    if (!lookAt) {
        return transform()->rotation();
    }
    const Vector3 direction = lookAt->position() + lookAtOffset - position;
    // A target at the camera's own position gives no direction to look in.
    if (Vectors::SqrMagnitude(direction) < 1e-10f) {
        return transform()->rotation();
    }
    return Quaternions::LookRotation(direction);
}

void VirtualCamera::Stamp() {
    activation_ = NextActivation();
}

void VirtualCamera::OnEnable() {
    Stamp();
    hasPose_ = false;
    auto& cameras = Enabled();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
}

VirtualCamera::~VirtualCamera() {
    std::erase(Enabled(), this);
}

}  // namespace Engine
