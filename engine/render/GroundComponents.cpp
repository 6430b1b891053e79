#include "engine/render/GroundComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/GroundRing.h"

namespace Engine {

IRONPACT_REFLECT(BlobShadow, radius, color, heightOffset)
IRONPACT_REFLECT(GroundRing, radius, width, segments, dashes, dashFill, color, heightOffset)

void RegisterGroundComponents() {
    ComponentRegistry::Register<BlobShadow>("BlobShadow");
    ComponentRegistry::Register<GroundRing>("GroundRing");
}

}  // namespace Engine
