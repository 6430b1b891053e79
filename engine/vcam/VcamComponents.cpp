/*
 * Registers the three camera behaviours with the component registry, each under a string equal to
 * its class name.
 */
#include "engine/vcam/VcamComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/CameraNoise.h"
#include "engine/vcam/VirtualCamera.h"

namespace Engine {

void RegisterVcamComponents() {
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
    ComponentRegistry::Register<CameraBrain>("CameraBrain");
    ComponentRegistry::Register<CameraNoise>("CameraNoise");
}

}  // namespace Engine
