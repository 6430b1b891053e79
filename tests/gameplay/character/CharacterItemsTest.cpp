/*
 * Checks what happens when a character touches a dropped item: the item is picked, and a heal
 * raises health and plays its particle. A scripted item stands in for a real drop and counts its
 * picks, while a trigger sphere lets physics report the contact. The character is spawned on the
 * same spot, so stepping the world is all that is needed to start a pick.
 */
#include "engine/physics/SphereCollider.h"
#include "gameplay/drop/IDropableItem.h"
#include "gameplay/level/DropData.h"
#include "tests/gameplay/character/CharacterFixture.h"

namespace Lumaris::Ironpact {
namespace {

// A drop lying on the ground; it may refuse to be picked until it has landed.
class ScriptedItem : public Engine::Behaviour, public IDropableItem {
public:
    DropData drop;
    bool pickable = true;
    // Pick only raises this count and leaves the object where it is, so a second pick of the same
    // item would show up as 2.
    int picks = 0;

    bool IsRewarded() const override { return false; }
    void SetIsRewarded(bool /*rewarded*/) override {}
    bool IsPicked() const override { return picks > 0; }
    Engine::GameObject* Object() const override { return gameObject(); }
    const DropData& GetDropData() const override { return drop; }
    int DropAmount() const override { return drop.amount; }
    DropableItemType DropType() const override { return drop.dropType; }
    void Initialise(const DropData& data, float /*availableToPickDelay*/, float /*autoPickDelay*/,
                    bool /*ignoreCollector*/) override {
        drop = data;
    }
    void Pick(bool /*moveToPlayer*/) override { ++picks; }
    void Drop() override {}
    void Throw(const Engine::Vector3& /*position*/, const Engine::AnimationCurve& /*horizontal*/,
               const Engine::AnimationCurve& /*vertical*/, float /*time*/) override {}
    // Asked of the item by the pick-up side; the tests flip pickable to hold an item back while
    // the character is already touching it.
    bool IsPickable(const ICharacterBehaviour& /*characterBehaviour*/) const override { return pickable; }
};

class CharacterItemsTest : public CharacterFixture {
protected:
    ScriptedItem* SpawnItem(DropableItemType type, int amount, const Engine::Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create("Item");
        object->SetTag("Item");
        // Tag, layer and trigger collider together make the object look like a drop to the
        // character; the sphere is a trigger so that it reports contact without blocking movement.
        object->SetLayer(Engine::LayerMask::NameToLayer("Interactable"));
        object->transform()->SetPosition(at);
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(0.5f);
        auto* item = object->AddComponent<ScriptedItem>();
        item->drop.dropType = type;
        item->drop.amount = amount;
        return item;
    }
};

TEST_F(CharacterItemsTest, HealingIsCappedAtTheMaximumAndAlwaysShows) {
    const struct {
        float damage;
        int heal;
        float health;
    } cases[] = {{50.0f, 20, 70.0f}, {10.0f, 20, 100.0f}, {0.0f, 20, 100.0f}};
    for (const auto& heal : cases) {
        CharacterBehaviour* character = SpawnCharacter(100);
        character->TakeDamage(heal.damage);
        // Stopping and clearing first means that a playing particle afterwards must come from this
        // heal.
        character->healingParticle->Stop();
        character->healingParticle->Clear();
        ScriptedItem* item = SpawnItem(DropableItemType::Heal, heal.heal, {0.0f, 0.5f, 0.0f});
        world.Step(2);
        EXPECT_EQ(item->picks, 1);
        EXPECT_FLOAT_EQ(character->Health(), heal.health);
        EXPECT_TRUE(character->healingParticle->isPlaying());
        Engine::Destroy(character->gameObject());
        // The item survives its pick, so it would still lie at the spawn point and touch the next
        // case's character if it stayed.
        Engine::Destroy(item->gameObject());
        world.Step();
    }
}

// Standing on an item that becomes pickable takes it without stepping off and on again.
TEST_F(CharacterItemsTest, AnItemThatBecomesPickableUnderfootIsTakenOnce) {
    CharacterBehaviour* character = SpawnCharacter(100);
    ScriptedItem* card = SpawnItem(DropableItemType::WeaponCard, 1, {0.0f, 0.5f, 0.0f});
    card->pickable = false;
    world.Step(5);
    EXPECT_EQ(card->picks, 0);
    card->pickable = true;
    // Several steps, not one: the count must reach 1 and stay there although the item remains
    // pickable and in contact.
    world.Step(5);
    EXPECT_EQ(card->picks, 1);
    EXPECT_FLOAT_EQ(character->Health(), 100.0f);
}

}  // namespace
}  // namespace Lumaris::Ironpact
