#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/TextMesh.h"
#include "gameplay/drop/ItemDropBehaviour.h"

namespace Lumaris::Ironpact {

// A weapon card: shows the weapon's name on its rarity colour, glows once landed, and is always taken
// when the player leaves the room.
class WeaponCardDropBehaviour : public ItemDropBehaviour {
public:
    static constexpr float CARD_FLIGHT_HEIGHT = 0.6f;
    static constexpr float GLOW_SCALE = 7.0f;

    // What a card shows of its weapon; the weapons module answers it.
    struct CardLook {
        std::string name;
        Engine::Color rarityColor = Engine::Color::white;
    };
    using CardLookup = std::function<CardLook(int weaponType)>;
    static void SetCardLookup(CardLookup lookup) { cardLookup = std::move(lookup); }

    Engine::Ref<Engine::TextMesh> titleText;
    Engine::Ref<Engine::Transform> particleObject;

    void Initialise(const DropData& data, float pickDelay, float autoDelay, bool ignoreCollector) override;
    void Drop() override {}
    void Pick(bool moveToPlayer) override;
    void SetCardData(int weaponType);

    int WeaponType() const { return weaponType; }
    const CardLook& Look() const { return look; }

protected:
    void OnLanded() override;
    void OnAutoPickTimer() override;
    void AutoPick() override;

private:
    static inline CardLookup cardLookup;
    int weaponType = 0;
    CardLook look;
    TweenCaseHandle glowCase;
};
IRONPACT_REFLECT(WeaponCardDropBehaviour, triggerRef, titleText, particleObject)

}  // namespace Lumaris::Ironpact
