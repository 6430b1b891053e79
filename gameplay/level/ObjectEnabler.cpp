/*
 * Schedules one delayed call when the component awakes and kills it if the component is destroyed
 * first.
 */
#include "gameplay/level/ObjectEnabler.h"

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"

namespace Lumaris::LevelSystem {

void ObjectEnabler::Awake() {
    // The call holds a Ref, not a bare pointer, so it can tell when the component is gone.
    Engine::Ref<ObjectEnabler> self(this);
    enableCall = Tween::DelayedCall(delay, [self] {
        if (ObjectEnabler* enabler = self.Get()) {
            for (const Engine::Ref<Engine::GameObject>& object : enabler->objects) {
                if (object) {
                    object->SetActive(true);
                }
            }
        }
    });
}

void ObjectEnabler::OnDestroy() {
    enableCall.KillActive();
}

}  // namespace Lumaris::LevelSystem
