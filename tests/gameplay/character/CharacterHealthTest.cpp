/*
 * Checks how a CharacterBehaviour loses, regains and reports health, and how its state, enemy
 * detector, aim ring and health bar follow. The tests drive the real character through calls such
 * as TakeDamage, Reload, Activate and SetStats, then step the world so that timed or per-frame
 * effects can appear. Death is also observed through ICharacterBehaviour, whose OnDied event and
 * live-dead flag are reached through the type and not through one instance. Tests that loop over
 * cases therefore remove their handler and destroy the character before the next round.
 */
#include "enemies/units/HealthbarBehaviour.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "tests/gameplay/character/CharacterFixture.h"

namespace Lumaris::Ironpact {
namespace {

class CharacterHealthTest : public CharacterFixture {};

struct DamageCase {
    const char* name;
    // Parallel to applied: entry i of applied is the return value expected from TakeDamage for
    // entry i here. Both lists need the same length, because the loop indexes applied by the size
    // of hits.
    std::vector<float> hits;
    std::vector<bool> applied;
    float health;
    int deaths;
};

TEST_F(CharacterHealthTest, DamageTable) {
    // Each row starts at 100. In the healing row 40 damage leaves 60, -25 raises it to 85, and
    // -100 would give 185 but stops at 100. In the overkill row 30 leaves 70 and 500 ends at 0,
    // not below.
    const DamageCase cases[] = {
        {"a hit", {30.0f}, {true}, 70.0f, 0},
        {"overkill leaves zero and dies once", {30.0f, 500.0f}, {true, true}, 0.0f, 1},
        {"a dead character refuses more", {100.0f, 10.0f, -50.0f}, {true, false, false}, 0.0f, 1},
        {"negative damage heals up to the maximum", {40.0f, -25.0f, -100.0f}, {true, true, true}, 100.0f, 0},
    };
    for (const DamageCase& damage : cases) {
        SCOPED_TRACE(damage.name);
        CharacterBehaviour* character = SpawnCharacter(100);
        int deaths = 0;
        const int token = ICharacterBehaviour::OnDied.Add([&deaths] { ++deaths; });
        for (std::size_t i = 0; i < damage.hits.size(); ++i) {
            EXPECT_EQ(character->TakeDamage(damage.hits[i]), damage.applied[i]) << "hit " << i;
        }
        // The handler captures the local deaths by reference, so it has to be gone before this
        // iteration ends; a later death would otherwise write to a dead variable.
        ICharacterBehaviour::OnDied.Remove(token);
        EXPECT_FLOAT_EQ(character->Health(), damage.health);
        EXPECT_EQ(deaths, damage.deaths);
        EXPECT_EQ(character->IsDead(), damage.deaths > 0);
        Engine::Destroy(character->gameObject());
        world.Step();
    }
}

TEST_F(CharacterHealthTest, DeathStopsPlayAndHidesTheRings) {
    CharacterBehaviour* character = SpawnCharacter(50);
    character->TakeDamage(80.0f);
    EXPECT_FALSE(character->IsActive());
    EXPECT_FALSE(character->enabled());
    EXPECT_FALSE(character->EnemyDetector()->gameObject()->activeSelf());
    EXPECT_FALSE(character->aimRingBehavior->IsShown());
    EXPECT_TRUE(ICharacterBehaviour::IsLiveDead());
    EXPECT_FALSE(character->TakeDamage(1.0f));
}

TEST_F(CharacterHealthTest, InvulnerabilityRefusesDamageUntilItEnds) {
    CharacterBehaviour* character = SpawnCharacter(100);
    character->MakeInvulnerable(1.0f);
    // 0.5 s lies inside the one-second window; the further 0.6 s brings the total to 1.1 s, just
    // past its end.
    StepSeconds(0.5);
    EXPECT_FALSE(character->TakeDamage(10.0f));
    EXPECT_TRUE(character->godModeParticle->isPlaying());
    StepSeconds(0.6);
    EXPECT_FALSE(character->IsInvulnerable());
    EXPECT_FALSE(character->godModeParticle->isPlaying());
    EXPECT_TRUE(character->TakeDamage(10.0f));
    EXPECT_FLOAT_EQ(character->Health(), 90.0f);
}

TEST_F(CharacterHealthTest, ReloadRevivesWithOrWithoutFreshHealth) {
    for (const bool resetHealth : {true, false}) {
        CharacterBehaviour* character = SpawnCharacter(100);
        character->TakeDamage(40.0f);
        // 40 leaves 60, so 70 is lethal and health stops at 0.
        character->TakeDamage(70.0f);
        ASSERT_TRUE(character->IsDead());
        character->Reload(resetHealth);
        character->Activate(false);
        EXPECT_FALSE(character->IsDead());
        EXPECT_TRUE(character->IsActive());
        // Without fresh health the revived character is alive at 0 health, so being dead is a
        // state of its own and can't be inferred from Health() being 0.
        EXPECT_FLOAT_EQ(character->Health(), resetHealth ? 100.0f : 0.0f);
        EXPECT_FALSE(character->HealthbarBehaviour()->IsDisabled());
        Engine::Destroy(character->gameObject());
        world.Step();
    }
}

// Back on the menu's pedestal the bar is gone; an upgrade bought there shows on it once play starts.
TEST_F(CharacterHealthTest, TheBarHiddenOnTheMenuComesBackWithTheCurrentHealthInPlay) {
    CharacterBehaviour* character = SpawnCharacter(100);
    HealthbarBehaviour* bar = character->HealthbarBehaviour();
    character->TakeDamage(30.0f);
    character->Disable();
    character->Reload(true);
    character->HideHealthbar();
    EXPECT_FALSE(bar->HealthBarTransform()->gameObject()->activeInHierarchy());

    CharacterStats upgraded;
    upgraded.health = 180;
    character->SetStats(upgraded);
    // Gives the bar frames in which it could wrongly reappear; new stats alone must not show it.
    StepSeconds(0.5);
    EXPECT_FALSE(bar->HealthBarTransform()->gameObject()->activeInHierarchy()) << "still on the menu";

    character->Activate(true);
    StepSeconds(0.5);
    EXPECT_TRUE(bar->HealthBarTransform()->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(bar->healthBarCanvasGroup->alpha(), 1.0f);
    // The text must show the upgraded maximum of 180, not the 100 the character was spawned with.
    EXPECT_EQ(bar->healthText->text(), "180");
}

// The level controller gives the stats before Initialise; the bar is not set up yet then.
TEST_F(CharacterHealthTest, StatsBeforeInitialiseAreKeptAndTheBarWaits) {
    Engine::GameObject* object = Engine::Instantiate(Template("player_character"));
    auto* character = object->GetComponent<CharacterBehaviour>();
    CharacterStats stats;
    stats.health = 250;
    character->SetStats(stats);
    EXPECT_FALSE(character->HealthbarBehaviour()->IsInitialised());
    character->Initialise();
    EXPECT_TRUE(character->HealthbarBehaviour()->IsInitialised());
    EXPECT_FLOAT_EQ(character->Health(), 250.0f);
    EXPECT_EQ(character->MaxHealth(), 250);
    EXPECT_FLOAT_EQ(character->HealthSource().MaxHealth(), 250.0f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
