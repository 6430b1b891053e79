#pragma once

#include "app/BotUnstick.h"
#include "engine/math/Types.h"

namespace Lumaris::Ironpact {

class ICharacterBehaviour;
class IEnemyBehavior;

// What the input bot does in a room, read from the game's state: dodge an enemy bullet that is coming
// at the character, else close in on the nearest enemy until it is within the gun's range and stand
// still so the gun fires, else pick up what lies on the floor, else walk out through the open exit.
class BotRoomPlayer {
public:
    // A flat world direction to walk along; zero to stand still.
    Engine::Vector3 Direction(const ICharacterBehaviour& character, float deltaTime);
    // Called when the room changes: nothing carries over.
    void Reset();
    // How far the character is from what it walks to (0 while standing to fire); a new low is progress.
    float GoalDistance() const { return goalDistance; }

private:
    Engine::Vector3 Choose(const ICharacterBehaviour& character, const Engine::Vector3& position,
                           float deltaTime);
    // Set while a dodge lasts.
    bool Dodge(const Engine::Vector3& position, float deltaTime, Engine::Vector3& direction);
    bool FindThreat(const Engine::Vector3& position, Engine::Vector3& sideStep) const;
    Engine::Vector3 Fight(const ICharacterBehaviour& character, const Engine::Vector3& position,
                          IEnemyBehavior& enemy, float deltaTime);
    bool FindDrop(const Engine::Vector3& position, Engine::Vector3& dropPosition) const;
    bool FindOpenExit(Engine::Vector3& exitPosition) const;
    Engine::Vector3 WalkTo(const Engine::Vector3& position, const Engine::Vector3& target);
    static float AttackRange(const ICharacterBehaviour& character);
    static IEnemyBehavior* NearestEnemy(const Engine::Vector3& position);

    Engine::Vector3 dodgeDirection{0.0f};
    float dodgeLeft = 0.0f;
    float dodgingFor = 0.0f;
    float noDodgeLeft = 0.0f;
    // Time spent standing in range of the same enemy; a long stand means the line of fire is blocked.
    IEnemyBehavior* standingTarget = nullptr;
    float standingFor = 0.0f;
    float closeInLeft = 0.0f;
    float backOffLeft = 0.0f;
    float nearestApproach = 0.0f;
    float approachStalledFor = 0.0f;
    float dropSearchLeft = 0.0f;
    float goalDistance = 0.0f;
    BotUnstick unstick;
};

}  // namespace Lumaris::Ironpact
