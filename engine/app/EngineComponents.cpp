#include "engine/app/EngineComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Engine {

IRONPACT_REFLECT(Camera, orthographic, fieldOfView, orthographicSize, nearClipPlane, farClipPlane, clearFlags,
                 backgroundColor, depth, cullingMask)
// The light kind stays out of files: "type" names the component there.
IRONPACT_REFLECT(Light, color, intensity)

void RegisterEngineComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<Light>("Light");
}

}  // namespace Engine
