/*
 * Connects a weapon to data held elsewhere: its rarity's look, asked of the active database
 * through WeaponsController, and its saved cards.
 */
#include "gameplay/weapons/WeaponData.h"

#include "core/save/SaveController.h"
#include "engine/util/Format.h"
#include "gameplay/weapons/WeaponsController.h"

namespace Lumaris::Ironpact {

const RarityData* WeaponData::GetRarityData() const {
    return WeaponsController::GetRarityData(rarity);
}

void WeaponData::Initialise() {
    // Minigun, for example, uses the key "Weapon_Minigun". When nothing is fetched, the empty save
    // stays, so save is never null here.
    if (auto fetched = SaveController::GetSaveObject<WeaponSave>(
            Engine::Format(SAVE_NAME_FORMAT, WeaponTypeName(type)))) {
        save = std::move(fetched);
    }
}

}  // namespace Lumaris::Ironpact
