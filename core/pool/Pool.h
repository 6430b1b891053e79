#pragma once

#include <string>

#include "core/pool/TemplatePool.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/TemplatePointerJson.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// A named pool of scene objects made from one template.
class Pool : public TemplatePool<Engine::GameObject> {
public:
    // The editor form: starts on first use.
    explicit Pool(Settings settings);
    // These start the pool at once.
    explicit Pool(const Engine::ObjectTemplate* original);
    Pool(const Engine::ObjectTemplate* original, Engine::Transform* container);
    Pool(const Engine::ObjectTemplate* original, std::string poolName);
    Pool(const Engine::ObjectTemplate* original, std::string poolName, Engine::Transform* container);
};

IRONPACT_REFLECT(Pool::Settings, prefab, objectsContainer, name, capSize, maxSize)

}  // namespace Lumaris
