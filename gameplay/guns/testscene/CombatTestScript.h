#pragma once

#include <string>

#include "engine/math/Types.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "gameplay/weapons/WeaponType.h"

namespace Engine {
class Transform;
}

namespace Lumaris::Ironpact {

class CharacterBehaviour;
class StandInEnemy;

// Plays the combat test: spawns the character, drives it by virtual keys and feeds each gun its
// stand-ins, logging what happens. A shot fired while the character moves is logged as an error.
class CombatTestScript : public Engine::Behaviour {
public:
    static constexpr float WAVE_TIME_LIMIT = 10.0f;

    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Vector3 cameraOffset{0.0f, 20.5f, -8.0f};

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine Play();
    Engine::Routine Walk(Engine::Vector3 direction, float seconds);
    Engine::Routine Wave(WeaponType weapon, const std::string& name);
    Engine::Routine BehindTheWall();
    Engine::Routine HurtUntilDeath();
    void SpawnCharacter();
    StandInEnemy* SpawnStandIn(const Engine::Vector3& at, float hp, bool elite);
    void Log(const std::string& message) const;

    Engine::Ref<CharacterBehaviour> character;
    int flyingBefore = 0;
    bool died = false;
    int deathToken = 0;
};

}  // namespace Lumaris::Ironpact
