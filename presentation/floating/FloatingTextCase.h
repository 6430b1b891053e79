#pragma once

#include <memory>
#include <string>

#include "core/pool/Pool.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris {

// One kind of floating text: a unique name and the template of its text object.
struct FloatingTextCase {
    std::string name;
    Engine::RecordRef<Engine::ObjectTemplate> floatingTextBehavior;
    std::shared_ptr<Pool> floatingTextPool;  // run time

    const std::string& Name() const { return name; }
    const Engine::ObjectTemplate* FloatingTextBehavior() const { return floatingTextBehavior.Get(); }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }
};

IRONPACT_REFLECT(FloatingTextCase, name, floatingTextBehavior)

}  // namespace Lumaris
