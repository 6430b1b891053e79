/*
 * Adds a title, a glow and its own pick-up sound to the thrown item. SetCardData fills the title
 * through the static lookup, landing starts the glow, and picks use the shared flight of the base
 * class with a card's own height.
 */
#include "gameplay/drop/WeaponCardDropBehaviour.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

void WeaponCardDropBehaviour::Initialise(const DropData& data, float pickDelay, float autoDelay,
                                         bool ignoreCollector) {
    ItemDropBehaviour::Initialise(data, pickDelay, autoDelay, ignoreCollector);
    // A pooled card may return with its glow grown or still growing, so the tween is stopped
    // before the scale goes back to zero.
    glowCase.KillActive();
    if (Engine::Transform* glow = particleObject.Get()) {
        glow->SetLocalScale(Engine::Vector3{0.0f});
    }
}

void WeaponCardDropBehaviour::SetCardData(int type) {
    weaponType = type;
    // With no lookup set the card gets an empty name and white.
    look = cardLookup ? cardLookup(type) : CardLook{};
    if (Engine::TextMesh* title = titleText.Get()) {
        title->text = look.name;
        title->color = look.rarityColor;
    }
}

void WeaponCardDropBehaviour::OnLanded() {
    ItemDropBehaviour::OnLanded();
    if (Engine::Transform* glow = particleObject.Get()) {
        glowCase = TransformTweenCases::DOScale(glow, GLOW_SCALE, 0.2f).SetEasing(Ease::Type::SineOut);
    }
}

void WeaponCardDropBehaviour::OnAutoPickTimer() {
    Pick(true);
}

void WeaponCardDropBehaviour::Pick(bool moveToPlayer) {
    PickAndFly(moveToPlayer, CARD_FLIGHT_HEIGHT, [] {
        if (AudioController::Clips()) {
            AudioController::PlaySound(AudioController::Clips()->cardPickUp, 1.0f);
        }
    });
}

// Does not consult `useAutoPickup`, so a room exit credits the card whenever a character is live.
void WeaponCardDropBehaviour::AutoPick() {
    if (ICharacterBehaviour* character = ICharacterBehaviour::Live()) {
        character->OnItemPicked(*this);
    }
    Pick(false);
    StopWaitingForExit();
}

}  // namespace Lumaris::Ironpact
