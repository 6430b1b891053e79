/*
 * Plays the enemy test as a sequence advanced in FixedUpdate: spawn a kind, hold the target at a
 * series of distances from it, kill it, pause, and go on to the next. When the table runs out, or
 * at once in line-up mode, LineUp places a static group and ends the sequence. ReportChanges logs
 * states, damage and deaths along the way. The members current, walkIndex and standIndex carry the
 * progress between steps.
 */
#include "enemies/testscene/EnemiesTestScript.h"

#include <algorithm>

#include "enemies/EnemyController.h"
#include "enemies/units/OffscreenIndicatorsPanel.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/EnemyEntityData.h"
#include "gameplay/navigation/NavMeshController.h"
#include "gameplay/testscene/StandInCharacter.h"

namespace Lumaris::Ironpact {
namespace {

// Seconds a dead enemy stays in the scene before it is destroyed and the next kind appears.
constexpr float AFTER_DEATH_PAUSE = 1.0f;
constexpr float CLOSE_DISTANCE = 1.2f;
// The target keeps to this side of the enemy it faces, so the cover wall always lies across the line.
const Engine::Vector3 TARGET_SIDE{1.0f, 0.0f, 0.0f};
// Well below the floor, so the wall neither hides the target nor blocks shots while it is not
// needed.
const Engine::Vector3 PARKED_COVER{0.0f, -50.0f, 0.0f};
const Engine::Vector3 SPAWN_POINT{0.0f, 0.0f, 0.0f};

const Engine::Vector3 LINE_UP_TARGET{0.0f, 0.0f, -40.0f};
constexpr float LINE_UP_HURT = 0.3f;
// The walk's first eight are the regular kinds.
constexpr std::size_t REGULAR_KINDS = 8;

using S = EnemiesTestScript::Spot;

}  // namespace

// Built once, on first use. Order matters, because LineUp takes the first REGULAR_KINDS entries as
// its back row, and each entry needs at least one stand, since SpawnNext reads the front one. The
// third number in a stand is the distance used by Spot::At.
const std::vector<EnemiesTestScript::Walk>& EnemiesTestScript::Walks() {
    static const std::vector<Walk> walks = {
        {EnemyType::Pistol,
         "Pistol",
         {{S::Far, 2.0f},
          {S::InVision, 2.0f},
          {S::InAttack, 4.0f},
          {S::InFlee, 2.0f},
          {S::BehindCover, 2.0f}}},
        {EnemyType::BatMelee, "BatMelee", {{S::Far, 2.0f}, {S::InVision, 1.0f}, {S::Close, 4.0f}}},
        {EnemyType::Demo,
         "Demo",
         {{S::Far, 2.0f}, {S::InVision, 2.0f}, {S::InAttack, 3.0f}, {S::Close, 6.0f}}},
        {EnemyType::Sniper,
         "Sniper",
         {{S::Far, 2.0f},
          {S::InVision, 2.0f},
          {S::InAttack, 6.0f},
          {S::InFlee, 2.0f},
          {S::BehindCover, 2.0f}}},
        {EnemyType::Rifle,
         "Rifle",
         {{S::Far, 2.0f},
          {S::InVision, 2.0f},
          {S::InAttack, 4.0f},
          {S::InFlee, 2.0f},
          {S::BehindCover, 2.0f}}},
        {EnemyType::Cowboy,
         "Cowboy",
         {{S::Far, 2.0f},
          {S::InVision, 2.0f},
          {S::InAttack, 4.0f},
          {S::InFlee, 2.0f},
          {S::BehindCover, 2.0f}}},
        {EnemyType::Grenader,
         "Grenader",
         {{S::Far, 2.0f},
          {S::InVision, 2.0f},
          {S::InAttack, 5.0f},
          {S::InFlee, 2.0f},
          {S::BehindCover, 2.0f}}},
        {EnemyType::Shotguner,
         "Shotguner",
         {{S::Far, 2.0f}, {S::InVision, 2.0f}, {S::InAttack, 4.0f}, {S::BehindCover, 2.0f}}},
        {EnemyType::BossBomber,
         "BossBomber",
         {{S::At, 5.0f, 7.0f}, {S::Far, 2.0f}, {S::At, 2.0f, 4.0f}, {S::Close, 3.0f}}},
        {EnemyType::BossSniper, "BossSniper", {{S::At, 10.0f, 10.0f}}},
    };
    return walks;
}

void EnemiesTestScript::Setup(StandInCharacter* standIn, Engine::Transform* coverWall, bool onlyLineUp,
                              std::unique_ptr<Engine::NavMeshData> navMeshData) {
    target = standIn;
    cover = coverWall;
    lineUpOnly = onlyLineUp;
    // The script now owns the data the navigation controller points to, and OnDestroy resets the
    // controller before that data is released.
    navMesh = std::move(navMeshData);
}

void EnemiesTestScript::OnDestroy() {
    // The saved setting exists only once LineUp has run; restoring it earlier would overwrite the
    // shared flag with a value never read from it.
    if (linedUp) {
        EnemyController::IgnoreAttackAfterDamage = ignoredAttackAfterDamage;
    }
    LevelSystem::NavMeshController::Reset();
}

void EnemiesTestScript::FixedUpdate() {
    if (!target || linedUp) {
        return;
    }
    // Tested before anything indexes Walks(), because walkIndex equals the table's size after the
    // last kind.
    if (lineUpOnly || walkIndex >= Walks().size()) {
        LineUp();
        return;
    }
    if (!current) {
        SpawnNext();
        return;
    }
    ReportChanges();
    // Requiring seenAlive keeps a boss that has not yet entered from being taken for a corpse and
    // removed.
    if (current->IsDead() && seenAlive) {
        afterDeathTime += Engine::Time::deltaTime;
        if (afterDeathTime >= AFTER_DEATH_PAUSE) {
            Engine::Destroy(current->gameObject());
            // Clearing the reference makes the next FixedUpdate spawn the following kind.
            current = nullptr;
            ++walkIndex;
        }
        return;
    }
    FollowCurrent();
}

void EnemiesTestScript::LateUpdate() {
    std::vector<Engine::Ref<BaseEnemyBehavior>> shown = lineUp;
    // current may be empty here, during the line-up for instance; the loop's check skips it.
    shown.push_back(current);
    for (const Engine::Ref<BaseEnemyBehavior>& enemy : shown) {
        if (enemy && !enemy->IsDead() && enemy->HealthbarBehaviour()) {
            enemy->HealthbarBehaviour()->FollowUpdate();
        }
    }
}

void EnemiesTestScript::SpawnNext() {
    const Walk& walk = Walks()[walkIndex];
    current = Spawn(walk.type, SPAWN_POINT, false);
    if (!current) {
        // A kind that cannot be spawned is skipped, so one missing template does not hold up the
        // rest.
        ++walkIndex;
        return;
    }
    standIndex = 0;
    standTime = 0.0f;
    afterDeathTime = 0.0f;
    // -1 stands for no state reported yet, so the enemy's first state is logged as a change.
    lastState = -1;
    reportedDeath = false;
    seenAlive = false;
    // Full health at the start keeps damage left over from the previous enemy out of this one's
    // report.
    target->Reload(true);
    Engine::Debug::Log(Engine::Format("EnemiesTest: {0} spawned", walk.name));
    PlaceTarget(walk.stands.front());
    ReportChanges();
}

// Moves through the stands by elapsed time and kills the enemy after the last. Pistol's stands
// last 2 + 2 + 4 + 2 + 2 = 12 seconds in all.
void EnemiesTestScript::FollowCurrent() {
    const Walk& walk = Walks()[walkIndex];
    standTime += Engine::Time::deltaTime;
    if (standTime >= walk.stands[standIndex].seconds) {
        standTime = 0.0f;
        if (++standIndex >= walk.stands.size()) {
            KillCurrent();
            return;
        }
    }
    // Repeated on each step, so the target keeps its distance even while the enemy walks.
    PlaceTarget(walk.stands[standIndex]);
}

// Turns a spot into metres from the enemy's own stats, so one table suits kinds with different
// ranges. With the fallbacks (vision 10, attack 5, flee 2), Far is 16, InVision is 5 + 2.5 + 0.5 =
// 8, and InFlee is 1.
float EnemiesTestScript::SpotDistance(const Stand& stand) const {
    const EnemyStats* stats = current->Stats();
    const float vision = stats ? stats->VisionRange() : 10.0f;
    const float attack = stats ? stats->AttackDistance() : 5.0f;
    const float flee = stats ? stats->FleeDistance() : 2.0f;
    switch (stand.spot) {
        case Spot::Far:
            return vision + 6.0f;
        case Spot::InVision:
            return std::max(attack, vision) * 0.5f + std::min(attack, vision) * 0.5f + 0.5f;
        case Spot::InAttack:
        case Spot::BehindCover:
            // Stays at least 1.5 outside the flee distance, even if that is farther than 60% of
            // the attack range: with attack 5 and flee 2, the larger of 3.5 and 3 gives 3.5.
            return std::max(flee + 1.5f, attack * 0.6f);
        case Spot::InFlee:
            return flee * 0.5f;
        case Spot::Close:
            return CLOSE_DISTANCE;
        case Spot::At:
            return stand.metres;
    }
    return vision;
}

void EnemiesTestScript::PlaceTarget(const Stand& stand) {
    const Engine::Vector3 enemy = current->Position();
    const Engine::Vector3 at = enemy + TARGET_SIDE * SpotDistance(stand);
    target->SetPosition(at);
    if (cover) {
        // The wall goes to the midpoint: with the enemy at x = 0 and the target at 3.5, it stands
        // at 1.75. Other spots send it back below the floor.
        cover->SetPosition(stand.spot == Spot::BehindCover ? (enemy + at) * 0.5f : PARKED_COVER);
    }
}

// Needs a current enemy. It compares what it sees with what was last logged, so it can run on each
// step without repeating itself.
void EnemiesTestScript::ReportChanges() {
    const char* name = Walks()[walkIndex].name;
    if (IStateMachine* machine = current->StateMachine(); machine && machine->GetCurentState() != lastState) {
        lastState = machine->GetCurentState();
        Engine::Debug::Log(Engine::Format("EnemiesTest: {0} state {1}", name, lastState));
    }
    if (target->CurrentHealth() < target->MaxHealth()) {
        Engine::Debug::Log(Engine::Format("EnemiesTest: {0} hurt the target by {1}", name,
                                          target->MaxHealth() - target->CurrentHealth()));
        // Refilling after each report makes the next figure count new damage alone, and keeps the
        // target from being worn down over a long walk.
        target->Reload(true);
    }
    // A hidden boss counts as dead until it enters.
    seenAlive = seenAlive || !current->IsDead();
    // The body stays for a while after death, so without reportedDeath the same death would be
    // logged on each step of the pause.
    if (current->IsDead() && seenAlive && !reportedDeath) {
        reportedDeath = true;
        Engine::Debug::Log(Engine::Format("EnemiesTest: {0} died", name));
    }
}

void EnemiesTestScript::KillCurrent() {
    if (cover) {
        cover->SetPosition(PARKED_COVER);
    }
    const Engine::Vector3 at = current->Position() + Engine::Vector3(0.0f, 1.0f, 0.0f);
    // Ten times the maximum health leaves a wide margin over what the enemy has left.
    current->TakeDamage(current->MaxHealth() * 10.0f, at - TARGET_SIDE, TARGET_SIDE);
    ReportChanges();
}

// Returns null when there is no controller or template, or when the spawned object is not a
// BaseEnemyBehavior. Callers must check the result.
BaseEnemyBehavior* EnemiesTestScript::Spawn(EnemyType type, const Engine::Vector3& at, bool isElite) {
    EnemyController* controller = EnemyController::Instance();
    const Engine::ObjectTemplate* prefab =
        controller ? controller->GetEnemyPrefab(static_cast<int>(type)) : nullptr;
    if (!prefab) {
        Engine::Debug::LogError(
            Engine::Format("EnemiesTest: no template for enemy type {0}", static_cast<int>(type)));
        return nullptr;
    }
    LevelSystem::EnemyEntityData entity;
    entity.EnemyType = static_cast<int>(type);
    entity.Position = at;
    entity.IsElite = isElite;
    IEnemyBehavior* enemy = LevelSystem::ActiveRoom::SpawnEnemy(*prefab, entity, true);
    return dynamic_cast<BaseEnemyBehavior*>(enemy);
}

void EnemiesTestScript::LineUp() {
    // Stops FixedUpdate from doing anything further, so the line-up is built once and stays.
    linedUp = true;
    Engine::Debug::Log("EnemiesTest: line-up");
    // Hits only fill the bars here: nobody turns to the target.
    ignoredAttackAfterDamage = EnemyController::IgnoreAttackAfterDamage;
    // This flag is shared by all enemies and outlives the scene, so the previous value is saved
    // first for OnDestroy to put back.
    EnemyController::IgnoreAttackAfterDamage = true;
    target->SetPosition(LINE_UP_TARGET);
    if (cover) {
        cover->SetPosition(PARKED_COVER);
    }
    struct Slot {
        EnemyType type;
        Engine::Vector3 at;
        bool isElite;
    };
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < REGULAR_KINDS; ++i) {
        // Eight places 3 apart, centred on x = 0: the first is at -10.5 and the last at -10.5 + 3
        // * 7 = 10.5.
        slots.push_back({Walks()[i].type, {-10.5f + 3.0f * static_cast<float>(i), 0.0f, 12.0f}, false});
    }
    slots.push_back({EnemyType::Pistol, {-7.5f, 0.0f, 6.0f}, true});
    slots.push_back({EnemyType::Rifle, {-3.5f, 0.0f, 6.0f}, true});
    slots.push_back({EnemyType::BossBomber, {2.5f, 0.0f, 6.0f}, false});
    slots.push_back({EnemyType::BossSniper, {8.0f, 0.0f, 6.0f}, false});
    // Far to the right of the other places, to give the arrows of AddArrows an enemy outside the
    // view.
    slots.push_back({EnemyType::Grenader, {30.0f, 0.0f, 9.0f}, false});
    for (const Slot& slot : slots) {
        if (BaseEnemyBehavior* enemy = Spawn(slot.type, slot.at, slot.isElite)) {
            const Engine::Vector3 at = enemy->Position() + Engine::Vector3(0.0f, 1.0f, 0.0f);
            // Takes 30% of the maximum, for example 30 of 100, so the health bars show partly
            // emptied.
            enemy->TakeDamage(enemy->MaxHealth() * LINE_UP_HURT, at - TARGET_SIDE, TARGET_SIDE);
            lineUp.emplace_back(enemy);
        }
    }
    // Must come after the loop, because AddArrows copies lineUp as it is at that moment.
    AddArrows();
}

void EnemiesTestScript::AddArrows() {
    const Engine::AssetDatabase* database = Engine::AssetDatabase::Main();
    const auto* arrows =
        database ? database->Find<Engine::ObjectTemplate>("offscreen_indicators_canvas") : nullptr;
    if (!arrows) {
        Engine::Debug::LogError("EnemiesTest: the arrow template is missing");
        return;
    }
    Engine::GameObject* canvas = Engine::Instantiate(*arrows);
    gameObject()->scene()->Adopt(canvas);
    // The callback holds its own copy of the list and filters it on each call, so enemies that
    // have died or been destroyed drop out without the panel being told.
    canvas->GetComponentInChildren<OffscreenIndicatorsPanel>()->SetEnemySource([enemies = lineUp] {
        std::vector<IEnemyBehavior*> alive;
        for (const Engine::Ref<BaseEnemyBehavior>& enemy : enemies) {
            if (enemy && !enemy->IsDead()) {
                alive.push_back(enemy.Get());
            }
        }
        return alive;
    });
}

}  // namespace Lumaris::Ironpact
