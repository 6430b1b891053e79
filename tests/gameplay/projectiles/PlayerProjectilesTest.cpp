#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/CombatFixture.h"
#include "gameplay/projectiles/LavaBulletBehavior.h"
#include "gameplay/projectiles/MinigunBulletBehavior.h"
#include "gameplay/projectiles/ShotgunBulletBehavior.h"
#include "gameplay/projectiles/TeslaBulletBehavior.h"

namespace Lumaris::Ironpact {
namespace {

using Engine::Vector3;

class PlayerProjectilesTest : public CombatFixture {
protected:
    // A projectile at the origin flying along +Z.
    template <typename T>
    T* Fire(const std::string& id, float damage, float speed, float disableTime, bool disableOnHit) {
        // Height 1 with no target given: the bullet flies straight, so tests place enemies and
        // walls along the Z axis in front of it.
        auto* bullet = Spawn(id, {0.0f, 1.0f, 0.0f})->GetComponent<T>();
        bullet->Initialise(damage, speed, nullptr, disableTime, disableOnHit);
        return bullet;
    }
};

// One row of the contact test: what stands in the bullet's way, and the health loss and bullet
// state expected after it.
struct ContactCase {
    const char* name;
    bool enemyDead;
    bool wallInFront;
    bool noDamage;
    float expectedLoss;
    bool expectedActive;
};

TEST_F(PlayerProjectilesTest, ContactHurtsTheLivingPassesTheDeadAndStopsAtWalls) {
    const ContactCase cases[] = {
        {"living enemy", false, false, false, 12.0f, false},
        {"dead enemy is passed", true, false, false, 0.0f, true},
        {"wall first", false, true, false, 0.0f, false},
        {"developer switch", false, false, true, 0.0f, false},
    };
    for (const ContactCase& c : cases) {
        SCOPED_TRACE(c.name);
        StandInEnemy* enemy = Enemy({0.0f, 0.0f, 4.0f});
        if (c.enemyDead) {
            enemy->Die();
            // Switched on again so that the dead enemy's object is in the bullet's path; otherwise
            // the bullet could pass simply because nothing was there.
            enemy->gameObject()->SetActive(true);
        }
        Engine::GameObject* wall = c.wallInFront ? Wall({0.0f, 1.0f, 2.0f}) : nullptr;
        // The switch is static, so it is set on each pass, false included, and no case depends on
        // the one before it. With it on, the enemy loses nothing but the bullet is still used up
        // by the contact.
        CharacterBehaviour::SetNoDamage(c.noDamage);
        auto* bullet = Fire<MinigunBulletBehavior>("proj_bullet_minigun", 12.0f, 30.0f, 5.0f, true);
        world_.Step(12);
        EXPECT_FLOAT_EQ(Lost(*enemy), c.expectedLoss);
        EXPECT_EQ(bullet->gameObject()->activeSelf(), c.expectedActive);
        // Enemy, bullet and wall are removed, the room's enemies cleared and one step run, so that
        // the next case meets only its own objects. The checks come first because they read the
        // enemy and the bullet.
        Engine::Destroy(enemy->gameObject());
        Engine::Destroy(bullet->gameObject());
        if (wall) {
            Engine::Destroy(wall);
        }
        ActiveRoom::ClearEnemies();
        world_.Step();
    }
}

TEST_F(PlayerProjectilesTest, APelletPassesADeadEnemyAndHitsTheOneBehind) {
    StandInEnemy* dead = Enemy({0.0f, 0.0f, 3.0f});
    dead->Die();
    // As in the contact test, the dead enemy must be present at z = 3 for passing it to mean
    // anything; the pellet then has to reach the living one at z = 6.
    dead->gameObject()->SetActive(true);
    StandInEnemy* behind = Enemy({0.0f, 0.0f, 6.0f});
    auto* pellet = Fire<ShotgunBulletBehavior>("proj_pellet", 9.0f, 24.0f, 5.0f, true);
    world_.Step(20);
    EXPECT_FLOAT_EQ(Lost(*behind), 9.0f);
    EXPECT_FLOAT_EQ(behind->StunnedFor(), ShotgunBulletBehavior::STUN_DURATION);
    EXPECT_FALSE(pellet->gameObject()->activeSelf());
}

TEST_F(PlayerProjectilesTest, AHitThatKeepsTheProjectileKeepsItsTimeLimit) {
    StandInEnemy* enemy = Enemy({0.0f, 0.0f, 1.0f});
    auto* bullet = Fire<MinigunBulletBehavior>("proj_bullet_minigun", 5.0f, 2.0f, 0.5f, false);
    world_.Step(10);
    EXPECT_FLOAT_EQ(Lost(*enemy), 5.0f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    // The limit is 0.5 s from the shot. The bullet is still active after the ten steps and must be
    // off 0.4 s later, so a hit that keeps the projectile must neither cancel the timer nor start
    // it afresh.
    world_.StepSeconds(0.4);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(PlayerProjectilesTest, APelletGrowsFromASpeckAsItLeaves) {
    // Speed 0 keeps the pellet in place, so the scale is the only thing that changes: 0.1 right
    // after Initialise, and full size no later than 0.3 s on.
    auto* pellet = Fire<ShotgunBulletBehavior>("proj_pellet", 1.0f, 0.0f, 5.0f, true);
    EXPECT_FLOAT_EQ(pellet->transform()->localScale().x, 0.1f);
    world_.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(pellet->transform()->localScale().x, 1.0f);
}

TEST_F(PlayerProjectilesTest, ATeslaBoltWithGoalThreeEndsAfterBothEnemiesEachLaterHopAtThirtyPercent) {
    Character({0.0f, 0.0f, -1.0f});
    StandInEnemy* nearer = Enemy({1.5f, 0.0f, 4.0f});
    StandInEnemy* farther = Enemy({-2.5f, 0.0f, 7.0f});
    auto* bolt = Spawn("proj_tesla_bolt", {0.0f, 1.0f, 0.0f})->GetComponent<TeslaBulletBehavior>();
    bolt->Initialise(20.0f, 18.0f, nearer, 5.0f, false, 0.2f);
    // The goal is three hits but there are only two enemies, so the bolt has to end for want of a
    // new target rather than by reaching its goal. The first hit deals the full 20, the second 20
    // * 0.3 = 6, and both stun for the same 0.2 s.
    bolt->SetTargetsHitGoal(3);
    // The limit of 100 steps ends the loop even if the bolt never switches off; the check after it
    // then fails instead of the test hanging.
    for (int step = 0; step < 100 && bolt->gameObject()->activeSelf(); ++step) {
        world_.Step();
    }
    EXPECT_FALSE(bolt->gameObject()->activeSelf());
    EXPECT_EQ(bolt->HitsPerformed(), 2);
    EXPECT_FLOAT_EQ(Lost(*nearer), 20.0f);
    EXPECT_FLOAT_EQ(Lost(*farther), 6.0f);
    EXPECT_FLOAT_EQ(nearer->StunnedFor(), 0.2f);
    EXPECT_FLOAT_EQ(farther->StunnedFor(), 0.2f);
}

TEST_F(PlayerProjectilesTest, ATeslaBoltThatNeverReachesItsTargetEndsAfterFiveSeconds) {
    Enemy({0.0f, 0.0f, 200.0f});
    auto* bolt = Spawn("proj_tesla_bolt", {0.0f, 1.0f, 0.0f})->GetComponent<TeslaBulletBehavior>();
    // At speed 1 the bolt covers about 5 units in its 5 s, far short of the enemy at 200, so only
    // the time limit can end it. The checks at 4.9 s and 5.1 s enclose that moment.
    bolt->Initialise(20.0f, 1.0f, nullptr, 5.0f, false, 0.2f);
    bolt->SetTargetsHitGoal(1);
    world_.StepSeconds(4.9);
    EXPECT_TRUE(bolt->gameObject()->activeSelf());
    world_.StepSeconds(0.2);
    EXPECT_FALSE(bolt->gameObject()->activeSelf());
}

class LavaShellTest : public PlayerProjectilesTest {
protected:
    static constexpr float EXPLOSION_RADIUS = 3.0f;

    // Launches a shell with damage from 10 to 40 and the shared explosion radius. The live
    // character is read at the moment of the call, so tests place the character before they ask
    // for a shell.
    LavaBulletBehavior* Shell(IEnemyBehavior* target, float speed = 1.25f) {
        auto* shell = Spawn("proj_lava_shell", {0.0f, 1.0f, 0.0f})->GetComponent<LavaBulletBehavior>();
        shell->Initialise(DuoInt(10, 40), speed, target, -1.0f, false, 9.0f, ICharacterBehaviour::Live(),
                          DuoFloat(1.0f, 3.0f), EXPLOSION_RADIUS);
        return shell;
    }
    // Steps until the shell switches off, for at most 200 steps. It reports nothing when the limit
    // is reached, so a test that relies on the landing checks the shell or the damage itself.
    void Land(LavaBulletBehavior* shell) {
        for (int step = 0; step < 200 && shell->gameObject()->activeSelf(); ++step) {
            world_.Step();
        }
    }
};

TEST_F(LavaShellTest, TheBurstHurtsMostAtTheCentreLeastAtTheEdgeAndNothingOutside) {
    Character({0.0f, 0.0f, 0.0f});
    StandInEnemy* target = Enemy({0.0f, 0.0f, 6.0f});
    StandInEnemy* middle = Enemy({0.0f, 0.0f, 7.6f});
    StandInEnemy* outside = Enemy({0.0f, 0.0f, 11.0f});
    LavaBulletBehavior* shell = Shell(target);
    // The landing point is scattered around the target, so each axis is checked against the
    // scatter limit and not for an exact position.
    const Vector3 landing = shell->LandingPoint();
    EXPECT_LE(std::abs(landing.x), LavaBulletBehavior::LANDING_SCATTER);
    EXPECT_LE(std::abs(landing.z - 6.0f), LavaBulletBehavior::LANDING_SCATTER);
    Land(shell);
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    // A shell that touches its target on the way down bursts there.
    const Vector3 burst = shell->transform()->position();
    for (StandInEnemy* enemy : {target, middle}) {
        // f is the share of the radius between the burst and the enemy: 0 at the centre gives 10 +
        // 30 = 40, 1 at the edge gives 10. An enemy 1.5 away has f = 0.5 and loses 25. The
        // tolerance of 1 leaves room for damage in whole numbers.
        const float f = Engine::Vectors::Distance(burst, enemy->transform()->position()) / EXPLOSION_RADIUS;
        EXPECT_NEAR(Lost(*enemy), 10.0f + 30.0f * (1.0f - f), 1.0f);
    }
    EXPECT_GT(Lost(*target), Lost(*middle));
    EXPECT_FLOAT_EQ(Lost(*outside), 0.0f);
}

TEST_F(LavaShellTest, AShellThroughAWallHidesButStillBurstsWhereItsArcEnds) {
    Character({0.0f, 0.0f, 0.0f});
    StandInEnemy* target = Enemy({0.0f, 0.0f, 6.0f});
    // The wall stands halfway to the target and reaches from y = -1.5 to y = 4.5, so that the arc
    // runs into it.
    Wall({0.0f, 1.5f, 3.0f}, {8.0f, 6.0f, 0.4f});
    LavaBulletBehavior* shell = Shell(target);
    int stepsHidden = 0;
    for (int step = 0; step < 200 && shell->gameObject()->activeSelf(); ++step) {
        world_.Step();
        // Counts only steps in which the shell is hidden and still active; a shell switched off at
        // the wall would add nothing here.
        stepsHidden += shell->IsHidden() && shell->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_GT(stepsHidden, 5) << "hidden but kept out of the pool until its arc ends";
    EXPECT_FALSE(shell->gameObject()->activeSelf());
    EXPECT_GT(Lost(*target), 0.0f);
}

TEST_F(LavaShellTest, ASwitchOffOrANewShotEndsTheArcBeforeItsBurst) {
    Character({0.0f, 0.0f, 0.0f});
    StandInEnemy* first = Enemy({0.0f, 0.0f, 6.0f});
    StandInEnemy* second = Enemy({20.0f, 0.0f, 0.0f});
    LavaBulletBehavior* shell = Shell(first);
    world_.StepSeconds(0.2);
    shell->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    // The same shell is fired again in mid-flight. Its first arc must be dropped without a burst,
    // so the first enemy stays unhurt while the second, 20 units along X, is hit.
    shell->Initialise(DuoInt(10, 40), 1.25f, second, -1.0f, false, 30.0f, ICharacterBehaviour::Live(),
                      DuoFloat(1.0f, 3.0f), EXPLOSION_RADIUS);
    Land(shell);
    EXPECT_FLOAT_EQ(Lost(*first), 0.0f);
    EXPECT_GT(Lost(*second), 0.0f);

    LavaBulletBehavior* switched = Shell(first);
    world_.StepSeconds(0.2);
    // Switched off from outside in mid-flight. The further 1.5 s would show a burst that was still
    // pending after the switch-off.
    switched->gameObject()->SetActive(false);
    world_.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(Lost(*first), 0.0f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
