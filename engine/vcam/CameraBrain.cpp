/*
 * Moves the real camera to the pose of the live virtual camera after each late update. A change of
 * live camera goes through SwitchTo, which either cuts or starts a blend from the pose last shown.
 * With no live camera the last pose stays.
 */
#include "engine/vcam/CameraBrain.h"

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {

void CameraBrain::OnEnable() {
    cutPending_ = true;
    // Dropping any earlier hook first keeps a repeated enable from updating twice a frame.
    Runtime::RemoveHook(hookId_);
    hookId_ = Runtime::AddHook(
        FramePhase::AfterLateUpdate,
        [brain = Ref<CameraBrain>(this)] {
            // The hook holds a Ref and looks it up on each run, so a brain that is gone is
            // skipped.
            if (CameraBrain* self = brain.Get()) {
                self->UpdateCamera(self->ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime);
            }
        },
        kHookOrder);
}

void CameraBrain::OnDisable() {
    Runtime::RemoveHook(hookId_);
    hookId_ = 0;
}

void CameraBrain::UpdateCamera(float deltaTime) {
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        return;
    }
    // Switching comes before UpdateState, so a snap already counts in this frame's pose.
    if (live != active_.Get() || cutPending_) {
        SwitchTo(*live);
    }
    const CameraState& target = live->UpdateState(deltaTime);
    if (IsBlending()) {
        blendElapsed_ += deltaTime;
        output_ = CameraState::Lerp(blendFrom_, target, BlendWeight());
    } else {
        output_ = target;
    }
    ApplyOutput();
}

void CameraBrain::SwitchTo(VirtualCamera& live) {
    // With no earlier camera there is no pose to blend from.
    const bool cut = cutPending_ || active_.IsEmpty() || defaultBlend.style == CameraBlendStyle::Cut ||
                     defaultBlend.time <= 0.0f;
    cutPending_ = false;
    active_ = &live;
    blendElapsed_ = 0.0f;
    if (cut) {
        live.SnapToTargets();
        blendDuration_ = 0.0f;
        return;
    }
    // The outgoing pose is frozen where it was shown: the blend never jumps, whatever the old camera does.
    blendFrom_ = output_;
    // A switch in the middle of a blend starts from the mixed pose, with the full time again.
    blendDuration_ = defaultBlend.time;
}

float CameraBrain::BlendWeight() const {
    const float t = Mathf::Clamp01(blendElapsed_ / blendDuration_);
    if (defaultBlend.style == CameraBlendStyle::EaseInOut) {
        // Smoothstep: a quarter of the way through, the weight is 0.15625.
        return t * t * (3.0f - 2.0f * t);
    }
    return t;
}

void CameraBrain::ApplyOutput() {
    transform()->SetPositionAndRotation(output_.position, output_.rotation);
    if (auto* camera = GetComponent<Camera>()) {
        camera->fieldOfView = output_.fieldOfView;
    }
}

}  // namespace Engine
