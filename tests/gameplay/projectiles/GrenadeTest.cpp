#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/VectorMath.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/CombatFixture.h"
#include "gameplay/projectiles/GrenadeBehavior.h"

namespace Lumaris::Ironpact {
namespace {

using Engine::Vector3;

class GrenadeTest : public CombatFixture {
protected:
    GrenadeBehavior* Grenade() {
        return Spawn("proj_grenade", {0.0f, 0.0f, 0.0f})->GetComponent<GrenadeBehavior>();
    }
};

TEST_F(GrenadeTest, TheBlastHurtsTheCharacterAndEnemiesAlikeInsideItsRadiusOnly) {
    Wall({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f})->SetLayer(Engine::LayerMask::NameToLayer("Ground"));
    StandInCharacter* character = Character({6.0f, 0.0f, 0.5f});
    StandInEnemy* near = Enemy({5.0f, 0.0f, -0.8f});
    StandInEnemy* far = Enemy({12.0f, 0.0f, 0.0f});
    // Held as a Ref because the grenade is expected to be gone after the blast, and IsAlive must
    // still be answerable then.
    Engine::Ref<Engine::GameObject> grenade = Grenade()->gameObject();
    grenade->GetComponent<GrenadeBehavior>()->Throw({0.0f, 1.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 25.0f);
    world_.StepSeconds(2.0);
    EXPECT_FALSE(grenade.IsAlive());
    EXPECT_FLOAT_EQ(static_cast<float>(character->CurrentHealth()), 75.0f);
    EXPECT_FLOAT_EQ(Lost(*near), 25.0f);
    EXPECT_FLOAT_EQ(Lost(*far), 0.0f);
}

TEST_F(GrenadeTest, TheFlightFollowsTheBallisticArcToItsTarget) {
    GrenadeBehavior* grenade = Grenade();
    grenade->Throw({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 9.0f}, 1.0f);
    // At 45 degrees the time is sqrt(2 d / g).
    EXPECT_NEAR(grenade->Duration(), std::sqrt(2.0f * 9.0f / 150.0f), 1e-5f);
    float highest = 0.0f;
    while (grenade->transform()->position().z < 8.5f) {
        world_.Step();
        highest = std::max(highest, grenade->transform()->position().y);
    }
    // At 45 degrees the apex is a quarter of the distance, 9 / 4 = 2.25. Height is sampled once
    // per step, so the true apex can fall between two samples, hence the wide tolerance.
    EXPECT_NEAR(highest, 9.0f / 4.0f, 0.3f);
}

TEST_F(GrenadeTest, AThrowAtTheThrowersFeetLandsAtOnceStill) {
    GrenadeBehavior* grenade = Grenade();
    // Start and target coincide, so the distance is 0 and a direction made by dividing by it would
    // be NaN.
    grenade->Throw({2.0f, 0.0f, 2.0f}, {2.0f, 0.0f, 2.0f}, 1.0f);
    EXPECT_FLOAT_EQ(grenade->Duration(), 0.0f);
    auto* body = grenade->GetComponent<Engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    const Vector3 velocity = body->velocity();
    EXPECT_FALSE(std::isnan(velocity.x) || std::isnan(velocity.y) || std::isnan(velocity.z));
    EXPECT_FLOAT_EQ(Engine::Vectors::Magnitude(velocity), 0.0f);
    EXPECT_FALSE(std::isnan(grenade->transform()->position().x));
}

TEST_F(GrenadeTest, AnAngleOutsideTheOpenQuarterIsRefusedAtLoad) {
    // NAN fails every ordered comparison, so a check that only looks for angle <= 0 or angle >= 90
    // would let it through.
    const float refused[] = {0.0f, 90.0f, -30.0f, 120.0f, NAN};
    for (float angle : refused) {
        SCOPED_TRACE(angle);
        GrenadeBehavior* grenade = Grenade();
        grenade->angle = angle;
        EXPECT_FALSE(grenade->MissingReference().empty());
    }
    GrenadeBehavior* grenade = Grenade();
    for (float angle : {1.0f, 45.0f, 89.0f}) {
        grenade->angle = angle;
        EXPECT_TRUE(grenade->MissingReference().empty());
    }
}

}  // namespace
}  // namespace Lumaris::Ironpact
