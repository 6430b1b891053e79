/*
 * Runs the game's effects for real: particles, growing rings, a fracturing model and sparks on a
 * panel. Two tests load the game's own templates, and the others build small objects by hand or
 * borrow the fixture's templates. Each starts an effect, steps the world in frames of 1/8 s and
 * checks what is left on the objects. Components that read their fields on activation are filled
 * in while their object is inactive.
 */
#include <string>
#include <vector>

#include "core/tween/TransformTweenCases.h"
#include "engine/assets/RecordRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/StringHash.h"
#include "presentation/particles/FracturedExplosion.h"
#include "presentation/particles/ParticlesFixture.h"
#include "presentation/particles/RingEffectController.h"
#include "presentation/particles/SparksUIAnimation.h"

namespace Lumaris {
namespace {

using EffectsTest = ParticlesFixture;

TEST_F(EffectsTest, EveryEffectOfTheGameRegistersAndPlaysByTheHashOfItsName) {
    Engine::AssetDatabase game;
    game.Load({"templates/effects"});
    Engine::GameObject* object =
        Engine::Instantiate(game.Get<Engine::ObjectTemplate>("effects_particles_controller"));
    auto* controller = object->GetComponent<ParticlesController>();
    // This is the game's controller, not the fixture's, which is left without Init in this test.
    // It registers its effects here, so the hashes below can be found.
    controller->Init();
    const std::vector<std::string> names = {
        "Upgrade",         "Gun Upgrade",      "Minigun Hit",      "Minigun Wall Hit",
        "Shotgun Hit",     "Shotgun Wall Hit", "Tesla Hit",        "Tesla Wall Hit",
        "Lava Hit",        "Lava Wall Hit",    "Bomber Explosion", "Bomber Explosion Decal",
        "Enemy Melee Hit", "Boss Step",        "Boss Kick",        "Boss Eat",
        "Boss Enter Fall", "Boss Death Fall",  "Boss Bomb Hit",    "Boss Bomb Explosion",
        "Boss Bomb Radius"};
    for (const std::string& name : names) {
        auto effect = ParticlesController::PlayParticle(Engine::StringHash::Of(name));
        // An assertion, not an expectation, because the next line uses the pointer.
        ASSERT_NE(effect, nullptr) << name;
        effect->SetPosition({1.0f, 0.0f, 2.0f});
    }
    // Two frames give every system time to emit, but come before the first check for ended effects
    // in frame 7, so even a short burst is still listed.
    world.Step(2);
    for (const auto& effect : ParticlesController::ActiveParticles()) {
        EXPECT_GT(effect->GetParticleSystem()->particleCount(), 0) << effect->GetParticleSystem()->name();
    }
    EXPECT_EQ(ParticlesController::ActiveParticles().size(), names.size());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    // The controller goes while the local database that supplied its templates is still alive.
    Engine::DestroyImmediate(object);
}

TEST_F(EffectsTest, TheGameRingSpawnsFromItsController) {
    Engine::AssetDatabase game;
    game.Load({"templates/effects"});
    Engine::GameObject* object =
        Engine::Instantiate(game.Get<Engine::ObjectTemplate>("effects_ring_effect_controller"));
    auto ring = RingEffectController::SpawnEffect({0.0f, 0.0f, 0.0f}, 4.0f, 0.5f, Ease::Type::QuadOut);
    ASSERT_TRUE(ring);
    // Five frames are 0.625 s, past the 0.5 s the ring takes to grow.
    world.Step(5);
    EXPECT_EQ(ring->ParentObject()->transform()->localScale(), Engine::Vector3(4.0f));
    Engine::DestroyImmediate(object);
}

TEST_F(EffectsTest, ARingGrowsFromNothingThroughTheGradientToItsTargetSize) {
    Engine::GameObject* host = Engine::GameObject::Create("Rings");
    host->SetActive(false);
    auto* rings = host->AddComponent<RingEffectController>();
    // The glow template serves as a ring because it has a particle system, which is where the
    // colour is read from.
    rings->ringEffectPrefab = Engine::RecordRef<Engine::ObjectTemplate>("glow", &database_);
    // No gradient is passed to SpawnEffect, so this default one colours the ring. Black and white
    // ends make both its start and its finish easy to tell.
    rings->defaultGradient =
        Engine::Gradient({{Engine::Color::black, 0.0f}, {Engine::Color::white, 1.0f}}, {});
    host->SetActive(true);

    auto ring = RingEffectController::SpawnEffect({2.0f, 0.0f, 3.0f}, 5.0f, 1.0f, Ease::Type::Linear);
    ASSERT_TRUE(ring);
    Engine::GameObject* object = ring->ParentObject();
    // Reads the ring's colour from the property block of its particle system, so each call sees
    // the current value.
    const auto color = [&] {
        Engine::MaterialPropertyBlock block;
        object->GetComponent<Engine::ParticleSystem>()->GetPropertyBlock(block);
        return block.GetColor(RingEffectCase::SHADER_COLOR_PROPERTY);
    };
    EXPECT_EQ(object->transform()->localScale(), Engine::Vector3(0.0f));
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(2.0f, 0.0f, 3.0f));
    EXPECT_EQ(color(), Engine::Color::black);
    world.Step();
    // The ring starts at scale 0 but grows from 0.1 to 5 once the tween runs, a span of 4.9. A
    // state of 0.125, for example, gives 0.1 + 0.125 * 4.9 = 0.7125.
    const float first = 0.1f + ring->State() * 4.9f;
    EXPECT_NEAR(object->transform()->localScale().x, first, 1e-5f);
    EXPECT_GE(object->transform()->localScale().x, 0.1f);
    // Nine frames in all are 1.125 s, past the duration of 1 s. The object is then switched off
    // but not destroyed, so it can still be read.
    world.Step(8);
    EXPECT_EQ(object->transform()->localScale(), Engine::Vector3(5.0f));
    EXPECT_EQ(color(), Engine::Color::white);
    EXPECT_FALSE(object->activeSelf());
    Engine::DestroyImmediate(host);
}

TEST_F(EffectsTest, RestoringAFracturedModelStopsItsShrinkingPieces) {
    Engine::GameObject* solid = Engine::GameObject::Create("Solid");
    Engine::GameObject* fractured = Engine::GameObject::Create("Fractured");
    Engine::GameObject* piece = Engine::GameObject::Create("Piece");
    piece->transform()->SetParent(fractured->transform());
    piece->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    FracturedExplosion explosion;
    explosion.solidObject = solid;
    explosion.fracturedObject = fractured;
    // Init comes after the piece has its parent and place, since Restore is expected to bring back
    // exactly these.
    explosion.Init();
    EXPECT_FALSE(fractured->activeSelf());

    bool completed = false;
    explosion.Explode({0.0f, 0.0f, 0.0f}, [&] { completed = true; });
    EXPECT_FALSE(solid->activeSelf());
    EXPECT_EQ(piece->transform()->parent(), nullptr);
    world.Step(4);  // into the shrinking
    explosion.Restore();
    // These extra frames would let a leftover tween go on shrinking the piece or call the
    // completion callback; neither may happen after Restore.
    world.Step(4);
    EXPECT_EQ(piece->transform()->localScale(), Engine::Vector3(1.0f));
    EXPECT_EQ(piece->transform()->parent(), fractured->transform());
    EXPECT_EQ(piece->transform()->localPosition(), Engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(solid->activeSelf());
    EXPECT_FALSE(completed);
    EXPECT_FALSE(explosion.IsExploded());
}

}  // namespace
}  // namespace Lumaris

namespace Lumaris {
namespace {

TEST_F(EffectsTest, SparksPopAtFreeSpotsUntilStopped) {
    Engine::RectTransform* panel = Engine::RectTransform::Create("Panel");
    panel->gameObject()->SetActive(false);
    auto* sparks = panel->gameObject()->AddComponent<SparksUIAnimation>();
    sparks->sparkPrefab = Engine::RecordRef<Engine::ObjectTemplate>("empty", &database_);
    Engine::RectTransform* spot = Engine::RectTransform::Create("Spot", panel);
    // With a single spot in the list, a spot that ends up hidden also proves that no second spark
    // has taken it.
    sparks->sparkPositions = {spot};
    panel->gameObject()->SetActive(true);
    world.Step();
    EXPECT_FALSE(spot->gameObject()->activeSelf());
    sparks->StartAnimation();
    EXPECT_TRUE(spot->gameObject()->activeSelf());
    ASSERT_EQ(spot->transform()->childCount(), 1);
    Engine::Transform* spark = spot->transform()->GetChild(0);
    // The spark appears at once but at scale zero, and grows from there.
    EXPECT_EQ(spark->localScale(), Engine::Vector3(0.0f));
    world.Step(4);
    // After 0.5 s the spark must have reached a scale of at least 0.2.
    EXPECT_GE(spark->localScale().x, 0.4f * 0.5f);
    sparks->StopAnimation();
    EXPECT_FALSE(sparks->IsAnimating());
    world.Step(8);  // the running spark still shrinks away; no new one comes
    EXPECT_FALSE(spark->gameObject()->activeSelf());
    EXPECT_FALSE(spot->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Lumaris
