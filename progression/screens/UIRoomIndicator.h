#pragma once

#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

// One room's dot on the in-game page; lit once the player has reached the room.
class UIRoomIndicator : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> roomCompleteIndicator;

    void Init();
    void SetAsReached();
    bool IsReached() const;
};
IRONPACT_REFLECT(UIRoomIndicator, roomCompleteIndicator)

}  // namespace Lumaris::Ironpact
