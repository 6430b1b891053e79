/*
 * Each update turns the object by speed times frame time, so 30 degrees per second over 0.5
 * seconds gives 15 degrees.
 */
#include "core/components/AutoRotate.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

void AutoRotate::Update() {
    transform()->Rotate(Engine::Vectors::up, rotationSpeed * Engine::Time::deltaTime);
}

}  // namespace Lumaris
