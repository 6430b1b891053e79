#pragma once

#include <vector>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
}

namespace Lumaris::LevelSystem {

// Switches its objects on, in list order, `delay` seconds after it is created.
class ObjectEnabler : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    float delay = 0.0f;

    void Awake() override;
    void OnDestroy() override;

private:
    TweenCaseHandle enableCall;
};
IRONPACT_REFLECT(ObjectEnabler, objects, delay)

}  // namespace Lumaris::LevelSystem
