#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {

class CharacterBehaviour;

// Takes the clip events of the character's animator: the end of the jump-in brings the gun out.
class CharacterAnimationHandler : public Engine::AnimationEventReceiver {
public:
    static constexpr const char* JUMP_ENDING_EVENT = "JumpEnding";

    CharacterAnimationHandler();

    void Inititalise(CharacterBehaviour* owner);
    void JumpEnding();

private:
    Engine::Ref<CharacterBehaviour> characterBehaviour;
};
IRONPACT_REFLECT(CharacterAnimationHandler)

}  // namespace Lumaris::Ironpact
