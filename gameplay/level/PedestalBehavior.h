#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Lumaris::LevelSystem {

// Where the character stands in the main menu.
class PedestalBehavior : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> playerPosition;

    void PlaceCharacter();
};
IRONPACT_REFLECT(PedestalBehavior, playerPosition)

}  // namespace Lumaris::LevelSystem
