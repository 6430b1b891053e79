#include "app/BotRoomPlayer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

#include "app/BotPathfinder.h"
#include "enemies/IEnemyBehavior.h"
#include "enemies/projectiles/EnemyBulletBehavior.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/drop/BaseDropBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/ExitPointBehaviour.h"

namespace Lumaris::Ironpact {
namespace {

// A character without a detector to read its range from.
constexpr float kDefaultRange = 6.0f;
// Inside this share of the range the target stays in range while both move a little.
constexpr float kRangeShare = 0.8f;
// Standing this long at one target without a kill means something is in the way: walk closer.
constexpr float kBlockedStandSeconds = 4.0f;
constexpr float kCloseInSeconds = 2.0f;
constexpr float kCloseInShare = 0.3f;
// Walking this long without getting this much nearer to the target means the way goes no nearer.
constexpr float kApproachStalledSeconds = 2.0f;
constexpr float kApproachStep = 0.3f;
constexpr float kBackOffSeconds = 1.0f;
// A bullet matters while it is this near and would pass this close.
constexpr float kThreatLookAhead = 5.0f;
constexpr float kThreatWidth = 1.2f;
constexpr float kDodgeSeconds = 0.35f;
constexpr float kMaxDodgingSeconds = 1.5f;
constexpr float kNoDodgeSeconds = 2.0f;
// Drops farther than this are left; so is a drop search that runs this long (it may be out of reach).
constexpr float kDropReach = 20.0f;
constexpr float kDropSearchSeconds = 8.0f;

Engine::Vector3 Flat(const Engine::Vector3& v) {
    return {v.x, 0.0f, v.z};
}

float FlatDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return glm::length(Flat(b - a));
}

}  // namespace

void BotRoomPlayer::Reset() {
    dodgeLeft = 0.0f;
    dodgingFor = 0.0f;
    noDodgeLeft = 0.0f;
    standingTarget = nullptr;
    standingFor = 0.0f;
    closeInLeft = 0.0f;
    backOffLeft = 0.0f;
    dropSearchLeft = kDropSearchSeconds;
    goalDistance = 0.0f;
    unstick.Reset();
}

Engine::Vector3 BotRoomPlayer::Direction(const ICharacterBehaviour& character, float deltaTime) {
    const Engine::Vector3 position = character.CharacterTransform()->position();
    return unstick.Steer(position, Choose(character, position, deltaTime), deltaTime);
}

Engine::Vector3 BotRoomPlayer::Choose(const ICharacterBehaviour& character, const Engine::Vector3& position,
                                      float deltaTime) {
    Engine::Vector3 direction{0.0f};
    if (Dodge(position, deltaTime, direction)) {
        return direction;
    }
    if (IEnemyBehavior* enemy = NearestEnemy(position)) {
        // One the room still waits for that cannot be hurt yet (a boss hiding until the player comes near)
        // is walked up to.
        return enemy->IsDead() ? WalkTo(position, enemy->EnemyTransform()->position())
                               : Fight(character, position, *enemy, deltaTime);
    }
    standingTarget = nullptr;
    Engine::Vector3 target{0.0f};
    if (dropSearchLeft > 0.0f && FindDrop(position, target)) {
        dropSearchLeft -= deltaTime;
        return WalkTo(position, target);
    }
    if (FindOpenExit(target)) {
        return WalkTo(position, target);
    }
    goalDistance = 0.0f;
    return Engine::Vector3{0.0f};
}

// Under steady fire one dodge follows another and the bot would never fight back: after dodging for a
// while it takes the hits for a moment instead.
bool BotRoomPlayer::Dodge(const Engine::Vector3& position, float deltaTime, Engine::Vector3& direction) {
    if (dodgeLeft > 0.0f) {
        dodgeLeft -= deltaTime;
        dodgingFor += deltaTime;
        direction = dodgeDirection;
        return true;
    }
    if (noDodgeLeft > 0.0f) {
        noDodgeLeft -= deltaTime;
        return false;
    }
    Engine::Vector3 sideStep{0.0f};
    if (!FindThreat(position, sideStep)) {
        dodgingFor = 0.0f;
        return false;
    }
    if (dodgingFor > kMaxDodgingSeconds) {
        dodgingFor = 0.0f;
        noDodgeLeft = kNoDodgeSeconds;
        return false;
    }
    dodgeDirection = sideStep;
    dodgeLeft = kDodgeSeconds;
    direction = sideStep;
    return true;
}

// The nearest bullet heading at the character, and the side step that takes it off its line.
bool BotRoomPlayer::FindThreat(const Engine::Vector3& position, Engine::Vector3& sideStep) const {
    float nearest = kThreatLookAhead;
    bool found = false;
    for (const EnemyBulletBehavior* bullet : Engine::SceneManager::FindObjectsOfType<EnemyBulletBehavior>()) {
        const Engine::Transform* transform = bullet->transform();
        const Engine::Vector3 heading = Flat(transform->forward());
        if (glm::length(heading) < 1e-3f) {
            continue;
        }
        const Engine::Vector3 along = glm::normalize(heading);
        const Engine::Vector3 toCharacter = Flat(position - transform->position());
        const float ahead = glm::dot(toCharacter, along);
        const Engine::Vector3 offLine = toCharacter - along * ahead;
        if (ahead <= 0.0f || ahead >= nearest || glm::length(offLine) >= kThreatWidth) {
            continue;
        }
        nearest = ahead;
        found = true;
        // Away from the line on the side the character already is; square to it when right on it.
        sideStep =
            glm::length(offLine) > 0.05f ? glm::normalize(offLine) : Engine::Vector3{-along.z, 0.0f, along.x};
    }
    return found;
}

Engine::Vector3 BotRoomPlayer::Fight(const ICharacterBehaviour& character, const Engine::Vector3& position,
                                     IEnemyBehavior& enemy, float deltaTime) {
    const Engine::Vector3 enemyPosition = enemy.EnemyTransform()->position();
    const float distance = FlatDistance(position, enemyPosition);
    if (&enemy != standingTarget) {
        standingTarget = &enemy;
        standingFor = 0.0f;
        closeInLeft = 0.0f;
        backOffLeft = 0.0f;
        nearestApproach = distance;
        approachStalledFor = 0.0f;
    }
    const float gunRange = AttackRange(character);
    if (backOffLeft > 0.0f) {
        backOffLeft -= deltaTime;
        goalDistance = 0.0f;
        return Flat(position - enemyPosition);
    }
    const float range = gunRange * (closeInLeft > 0.0f ? kCloseInShare : kRangeShare);
    // The way may end short of the enemy (it stands where the floor does not reach): within the gun's
    // range the character then stands and fires from as near as it got, instead of pressing on.
    if (distance > range) {
        if (distance < nearestApproach - kApproachStep) {
            nearestApproach = distance;
            approachStalledFor = 0.0f;
        } else {
            approachStalledFor += deltaTime;
        }
        const bool cannotGetNearer =
            closeInLeft <= 0.0f && approachStalledFor > kApproachStalledSeconds && distance <= gunRange;
        if (!cannotGetNearer) {
            closeInLeft = std::max(0.0f, closeInLeft - deltaTime);
            return WalkTo(position, enemyPosition);
        }
    }
    goalDistance = 0.0f;
    standingFor += deltaTime;
    if (standingFor > kBlockedStandSeconds) {
        standingFor = 0.0f;
        // Already close and still nothing: step back and come again, which gives the gun a new look.
        if (distance <= gunRange * kCloseInShare) {
            backOffLeft = kBackOffSeconds;
        } else {
            closeInLeft = kCloseInSeconds;
        }
        nearestApproach = distance;
        approachStalledFor = 0.0f;
    }
    return Engine::Vector3{0.0f};
}

bool BotRoomPlayer::FindDrop(const Engine::Vector3& position, Engine::Vector3& dropPosition) const {
    float nearest = kDropReach;
    bool found = false;
    for (const BaseDropBehaviour* drop : Engine::SceneManager::FindObjectsOfType<BaseDropBehaviour>()) {
        if (drop->IsPicked()) {
            continue;
        }
        const Engine::Vector3 at = drop->transform()->position();
        const float distance = FlatDistance(position, at);
        if (distance < nearest) {
            nearest = distance;
            dropPosition = at;
            found = true;
        }
    }
    return found;
}

bool BotRoomPlayer::FindOpenExit(Engine::Vector3& exitPosition) const {
    for (const LevelSystem::ExitPointBehaviour* exit : LevelSystem::ActiveRoom::ExitPoints()) {
        if (exit->IsExitActivated()) {
            exitPosition = exit->transform()->position();
            return true;
        }
    }
    return false;
}

Engine::Vector3 BotRoomPlayer::WalkTo(const Engine::Vector3& position, const Engine::Vector3& target) {
    goalDistance = FlatDistance(position, target);
    return Flat(BotPathfinder::NextCorner(position, target) - position);
}

float BotRoomPlayer::AttackRange(const ICharacterBehaviour& character) {
    const auto* detector =
        character.CharacterTransform()->gameObject()->GetComponentInChildren<EnemyDetector>();
    const float radius = detector ? detector->DetectorRadius() : 0.0f;
    return radius > 0.0f ? radius : kDefaultRange;
}

IEnemyBehavior* BotRoomPlayer::NearestEnemy(const Engine::Vector3& position) {
    IEnemyBehavior* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (IEnemyBehavior* enemy : LevelSystem::ActiveRoom::Enemies()) {
        const Engine::Transform* transform = enemy->EnemyTransform();
        if (!transform || !enemy->CountsAsAliveInRoom()) {
            continue;
        }
        const float distance = FlatDistance(position, transform->position());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

}  // namespace Lumaris::Ironpact
