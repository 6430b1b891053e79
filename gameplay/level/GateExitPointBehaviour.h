#pragma once

#include <string>

#include "core/tween/TweenHandle.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"
#include "gameplay/level/ExitPointBehaviour.h"

namespace Engine {
class GameObject;
}

namespace Lumaris::LevelSystem {

// A gate: shut ("Idle") until the room is cleared, then open ("Open") with a ring, the complete sound
// and the door sound. Its two looks are child objects, one shown per state.
class GateExitPointBehaviour : public ExitPointBehaviour {
public:
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* OPEN_STATE = "Open";

    Engine::Ref<Engine::GameObject> closedLook;
    Engine::Ref<Engine::GameObject> openLook;

    void Initialise() override;
    void OnExitActivated() override;
    void OnPlayerEnteredExit() override;
    void Unload() override;
    void OnDisable() override;

    const std::string& State() const { return state; }

private:
    void Play(const char* stateName);

    std::string state = IDLE_STATE;
    TweenCaseHandle doorSoundCall;
};
IRONPACT_REFLECT(GateExitPointBehaviour, closedLook, openLook)

}  // namespace Lumaris::LevelSystem
