/*
 * Animates two plain float fields of a camera. Each access struct tells ComponentValueCase which
 * field to read and write, each case class turns an access into a type of its own, and the DO
 * calls start such a case and return a handle typed to it.
 */
#pragma once

#include "engine/render/Camera.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of a camera's orthographic size and field of view.
class CameraTweenCases {
public:
    struct OrthographicSizeAccess {
        using Target = Engine::Camera;
        using Value = float;
        static Value Get(const Target& camera) { return camera.orthographicSize; }
        static void Set(Target& camera, Value value) { camera.orthographicSize = value; }
    };
    struct FieldOfViewAccess {
        using Target = Engine::Camera;
        using Value = float;
        static Value Get(const Target& camera) { return camera.fieldOfView; }
        static void Set(Target& camera, Value value) { camera.fieldOfView = value; }
    };

    // The inherited constructor reads the camera's size at once, so a change made during the delay
    // is overwritten by the first step.
    class CameraSize final : public ComponentValueCase<OrthographicSizeAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class CameraFOV final : public ComponentValueCase<FieldOfViewAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    static TweenHandle<CameraSize> DOSize(Engine::Camera* camera, float resultValue, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          UpdateMethod tweenType = UpdateMethod::PerFrame);
    // From 60 to 40, an eased state of 0.5 sets 50.
    static TweenHandle<CameraFOV> DOFieldOfView(Engine::Camera* camera, float resultValue, float time,
                                                float delay = 0.0f, bool unscaledTime = false,
                                                UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris
