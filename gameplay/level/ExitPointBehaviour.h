#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace Lumaris::LevelSystem {

// An exit of a room, placed with its scenery: it registers with the room when placed, opens when the
// room is cleared and sends the player on when the player walks into it.
class ExitPointBehaviour : public Engine::Behaviour {
public:
    virtual void Initialise() = 0;
    virtual void OnExitActivated() = 0;
    virtual void OnPlayerEnteredExit() = 0;
    virtual void Unload() = 0;

    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

    bool IsExitActivated() const { return isExitActivated; }

protected:
    bool isExitActivated = false;

private:
    void OnContact(Engine::Collider& other);
};

}  // namespace Lumaris::LevelSystem
