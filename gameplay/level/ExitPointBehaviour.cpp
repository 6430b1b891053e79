/*
 * Ties an exit to the room it stands in and watches for the player touching it. On enabling, the
 * exit registers with the active room if it hangs under the level object. Trigger enter and stay
 * then share one check, which calls the subclass once the exit has been activated.
 */
#include "gameplay/level/ExitPointBehaviour.h"

#include "core/physics/PhysicsHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/level/ActiveRoom.h"

namespace Lumaris::LevelSystem {
namespace {

// Walks up from the node itself, so the root counts as being under itself; a null node gives
// false.
bool IsUnder(const Engine::Transform* node, const Engine::GameObject* root) {
    for (; node; node = node->parent()) {
        if (node->gameObject() == root) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Pools make their objects before they are placed; only an exit placed in the room counts.
void ExitPointBehaviour::OnEnable() {
    Engine::GameObject* root = ActiveRoom::LevelObject();
    if (root && IsUnder(transform(), root)) {
        // An object that is enabled again starts shut, whatever state it was left in.
        isExitActivated = false;
        ActiveRoom::RegisterExitPoint(this);
    }
}

void ExitPointBehaviour::OnTriggerEnter(Engine::Collider& other) {
    OnContact(other);
}

// Stay is handled too: a player already standing in the trigger when the exit opens causes no new
// enter.
void ExitPointBehaviour::OnTriggerStay(Engine::Collider& other) {
    OnContact(other);
}

void ExitPointBehaviour::OnContact(Engine::Collider& other) {
    if (isExitActivated && other.gameObject()->layer() == PhysicsHelper::LAYER_PLAYER()) {
        OnPlayerEnteredExit();
    }
}

}  // namespace Lumaris::LevelSystem
