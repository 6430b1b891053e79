#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

namespace Engine {

Light::~Light() {
    RenderRegistry::Remove(this);
}

void Light::OnEnable() {
    RenderRegistry::Add(this);
}
void Light::OnDisable() {
    RenderRegistry::Remove(this);
}

}  // namespace Engine
