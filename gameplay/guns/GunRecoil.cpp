#include "gameplay/guns/GunRecoil.h"

#include "core/tween/TransformTweenCases.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Ironpact {

void GunRecoil::Kick(TweenCaseHandle& running, Engine::Transform* part, float backZ, float outTime,
                     float homeTime) {
    running.KillActive();
    if (!part) {
        return;
    }
    Engine::Ref<Engine::Transform> target = part;
    // The home move replaces the handle once the kick ends, so a later kick still cuts it.
    auto handle = &running;
    running = TransformTweenCases::DOLocalMoveZ(part, backZ, outTime).OnComplete([target, handle, homeTime] {
        if (target) {
            *handle = TransformTweenCases::DOLocalMoveZ(target.Get(), 0.0f, homeTime);
        }
    });
}

}  // namespace Lumaris::Ironpact
