/*
 * Hangs a gun under a holder point and clears its local offset, turn and scale.
 */
#include "gameplay/guns/GunMount.h"

#include "enemies/IEnemyBehavior.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

void GunMount::Attach(Engine::Transform& gun, Engine::Transform* holder) {
    // The parent goes first, as the pose below is relative to it.
    gun.SetParent(holder, false);
    gun.SetLocalPosition(Engine::Vector3{0.0f});
    gun.SetLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    gun.SetLocalScale(Engine::Vector3{1.0f});
}

}  // namespace Lumaris::Ironpact
