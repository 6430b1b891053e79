/*
 * Fills in the base class's movement and state hooks by setting animator parameters, and keeps no
 * instance data of its own.
 */
#pragma once

#include "gameplay/character/BaseCharacterGraphics.h"

namespace Lumaris::Ironpact {

// The player character's graphics: running drives the animator's speed and direction.
class CharacterGraphics : public BaseCharacterGraphics {
public:
    // Hashed once during static initialisation, so the calls made while moving do not hash the
    // names again.
    static const int ANIMATOR_MOVEMENT_SPEED;
    static const int ANIMATOR_RUNNING_HASH;
    static const int ANIMATOR_MOVEMENT_X_HASH;
    static const int ANIMATOR_MOVEMENT_Y_HASH;

    void OnMovingStarted() override;
    void OnMovingStoped() override;
    void OnMoving(float speedPercent, const Engine::Vector3& direction, bool isTargetFound) override;
    // Nothing here needs a fixed step.
    void CustomFixedUpdate() override {}
    void Unload() override {}
    void Reload() override;
    void Disable() override;
    void Activate() override;

private:
    void StopMovementAnimation();
};
IRONPACT_REFLECT_DERIVED(CharacterGraphics, BaseCharacterGraphics)

}  // namespace Lumaris::Ironpact
