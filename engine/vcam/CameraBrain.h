#pragma once

#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/vcam/CameraState.h"
#include "engine/vcam/VirtualCamera.h"

namespace Engine {

enum class CameraBlendStyle { Cut, Linear, EaseInOut };
IRONPACT_ENUM(CameraBlendStyle, Cut, Linear, EaseInOut)

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;  // seconds
};

IRONPACT_REFLECT(CameraBlendDefinition, style, time)

// Drives the pose and lens of the camera on its object from the live virtual camera, once per frame
// after every LateUpdate (so targets placed in LateUpdate are seen the same frame). When another
// camera goes live it blends from the pose shown at that moment. Enabling the brain (or the first
// live camera) cuts straight to the live camera with no blend.
class CameraBrain : public Behaviour {
public:
    // Runs after the tween late pass, which may move targets.
    static constexpr int kHookOrder = 100;

    CameraBlendDefinition defaultBlend;
    bool ignoreTimeScale = false;

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blendElapsed_ < blendDuration_; }
    const CameraState& Output() const { return output_; }

    // Places the camera for this frame; the frame loop calls it while the brain is enabled.
    void UpdateCamera(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchTo(VirtualCamera& live);
    float BlendWeight() const;
    void ApplyOutput();

    int hookId_ = 0;
    Ref<VirtualCamera> active_;
    bool cutPending_ = true;
    CameraState output_;
    CameraState blendFrom_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
};

IRONPACT_REFLECT(CameraBrain, defaultBlend, ignoreTimeScale)

}  // namespace Engine
