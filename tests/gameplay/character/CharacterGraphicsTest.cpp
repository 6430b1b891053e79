/*
 * Checks the character's graphics over time: the gun's visibility, the weight of the hand rig, the
 * grunt motion, recovery from the ragdoll and the health bar's height. Each test spawns a
 * character and lets it settle before taking reference values. It then triggers one change and
 * steps the world to chosen moments before, during or after the resulting animation. Exact end
 * values matter, since a leftover tween or a wrong rest pose would show up as a small offset.
 */
#include "engine/animation/Rig.h"
#include "engine/math/VectorMath.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/characters/Character.h"
#include "tests/gameplay/character/GunFixture.h"

namespace Lumaris::Ironpact {
namespace {

class CharacterGraphicsTest : public GunFixture {
protected:
    Engine::Transform* Hips(const CharacterBehaviour& character) const {
        return character.Graphics()->transform()->Find("Hips");
    }
};

// The jump clip's end event is what brings the gun out and the hands back onto it.
TEST_F(CharacterGraphicsTest, TheGunIsHiddenFromTheJumpUntilItsEndEvent) {
    CharacterBehaviour* character = SpawnArmed();
    StepSeconds(2.0);
    // The gun pointer stays in use across the change of graphics, whereas the graphics pointer is
    // fetched only after it.
    BaseGunBehavior* gun = character->Weapon();
    ASSERT_TRUE(gun->gameObject()->activeSelf());
    character->SetGraphics(&Template("character_graphics_01_stage2"), false, false);
    BaseCharacterGraphics* graphics = character->Graphics();
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(gun->transform()->localScale(), Engine::Vector3{0.0f});
    // The checks fall 0.5, 1.3 and 1.7 s after the change: still hidden, then active, then at full
    // scale with the hands on the gun.
    StepSeconds(0.5);
    EXPECT_FALSE(gun->gameObject()->activeSelf());
    EXPECT_EQ(graphics->RigWeight(), 0.0f);
    StepSeconds(0.8);
    EXPECT_TRUE(gun->gameObject()->activeSelf());
    StepSeconds(0.4);
    EXPECT_NEAR(gun->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(graphics->RigWeight(), 1.0f, 1e-4f);
}

TEST_F(CharacterGraphicsTest, JumpingInKillsARunningRigFade) {
    CharacterBehaviour* character = SpawnArmed();
    StepSeconds(2.0);
    BaseCharacterGraphics* graphics = character->Graphics();
    graphics->EnableRig();
    // Two frames, 0.04 s, put the jump in the middle of the fade. A fade that survived it would
    // lift the weight above 0 during the 0.3 s that follow.
    world.Step(2);
    graphics->Jump();
    StepSeconds(0.3);
    EXPECT_EQ(graphics->RigWeight(), 0.0f);
}

TEST_F(CharacterGraphicsTest, RepeatedGruntsNeverDriftTheGunOrTheHands) {
    CharacterBehaviour* character = SpawnCharacter();
    StepSeconds(1.5);
    BaseCharacterGraphics* graphics = character->Graphics();
    Engine::Transform* parts[] = {graphics->WeaponsTransform(), graphics->leftHandController.Get(),
                                  graphics->rightHandController.Get()};
    // Rest positions are taken once, before the first grunt, so errors that add up over the
    // repeats would show at the end.
    std::vector<Engine::Vector3> rest;
    for (Engine::Transform* part : parts) {
        rest.push_back(part->localPosition());
    }
    for (int grunt = 0; grunt < 6; ++grunt) {
        character->Grunt();
        // The waits cycle through 0.04, 0.08 and 0.12 s, so each new grunt interrupts the one
        // before at a different point. A grunt that took its interrupted position for the rest
        // pose would leave the parts displaced.
        StepSeconds(0.04 * (grunt % 3 + 1));
    }
    EXPECT_LT(parts[0]->localPosition().y, rest[0].y);  // mid-grunt it is down
    StepSeconds(1.0);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        EXPECT_LT(Engine::Vectors::Distance(parts[i]->localPosition(), rest[i]), 1e-4f) << i;
    }
}

TEST_F(CharacterGraphicsTest, AReloadAfterTheRagdollStandsTheBodyBackInItsIdlePose) {
    CharacterBehaviour* character = SpawnArmed();
    StepSeconds(2.0);
    const Engine::Vector3 idleHips = Hips(*character)->localPosition();
    character->TakeDamage(1000.0f);
    EXPECT_FALSE(character->Weapon()->gameObject()->activeSelf());
    StepSeconds(1.5);
    // Proves that the ragdoll really moved the hips; without it the recovery check below could
    // pass on a body that never fell.
    EXPECT_GT(Engine::Vectors::Distance(Hips(*character)->localPosition(), idleHips), 0.2f);

    character->Reload(true);
    // Reload is followed by Activate, and the pose, gun, rig and animator are judged only after
    // another second.
    character->Activate(false);
    StepSeconds(1.0);
    EXPECT_LT(Engine::Vectors::Distance(Hips(*character)->localPosition(), idleHips), 0.05f);
    EXPECT_TRUE(character->Weapon()->gameObject()->activeSelf());
    EXPECT_NEAR(character->Graphics()->RigWeight(), 1.0f, 1e-4f);
    EXPECT_TRUE(character->Graphics()->CharacterAnimator()->enabled());
}

// A new stage stands taller: the bar moves with the graphics, not only at the first spawn.
TEST_F(CharacterGraphicsTest, NewGraphicsMoveTheBarToTheirStagesOffset) {
    CharacterBehaviour* character = SpawnArmed();
    Character* selected = CharactersController::SelectedCharacter();
    ASSERT_NE(selected, nullptr);
    const auto barOffset = [character] {
        // The bar is moved explicitly before it is read, so the offset does not depend on when it
        // last followed the character.
        character->HealthbarBehaviour()->FollowUpdate();
        return character->HealthbarBehaviour()->HealthBarTransform()->position() -
               character->transform()->position();
    };
    EXPECT_LT(Engine::Vectors::Distance(barOffset(), selected->GetCurrentStage()->HealthBarOffset()), 1e-4f);
    // The loop ends only if some upgrade in the records changes the stage, so the selected
    // character needs at least one that does.
    while (selected->GetCurrentStageIndex() == 0) {
        selected->UpgradeCharacter();
    }
    character->SetGraphics(selected->GetCurrentStage()->Prefab(), false, false);
    EXPECT_LT(Engine::Vectors::Distance(barOffset(), selected->GetCurrentStage()->HealthBarOffset()), 1e-4f);
    // Guards the check above: if both stages had the same offset, a bar that never moved would
    // pass too.
    EXPECT_NE(selected->GetCurrentStage()->HealthBarOffset(), selected->Stages()[0].HealthBarOffset());
}

}  // namespace
}  // namespace Lumaris::Ironpact
