#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteJson.h"
#include "gameplay/weapons/Rarity.h"
#include "gameplay/weapons/WeaponSave.h"
#include "gameplay/weapons/WeaponType.h"
#include "progression/upgrades/UpgradeType.h"

namespace Lumaris::Ironpact {

class RarityData;

// One weapon of the database. It names its weapon type and the type of its upgrade, which carries the
// gun's stages; its cards are saved under "Weapon_" + the weapon type's name.
class WeaponData {
public:
    static constexpr const char* SAVE_NAME_FORMAT = "Weapon_{0}";

    std::string name;
    WeaponType type = WeaponType::Dummy;
    Lumaris::UpgradeType upgradeType = Lumaris::UpgradeType::None;
    Ironpact::Rarity rarity = Ironpact::Rarity::Common;
    std::shared_ptr<Engine::Sprite> icon;

    const std::string& Name() const { return name; }
    WeaponType Type() const { return type; }
    Lumaris::UpgradeType GetUpgradeType() const { return upgradeType; }
    Ironpact::Rarity GetRarity() const { return rarity; }
    const std::shared_ptr<Engine::Sprite>& Icon() const { return icon; }
    WeaponSave* Save() const { return save.get(); }
    int CardsAmount() const { return save->cardsAmount; }
    void AddCards(int amount) { save->cardsAmount += amount; }
    const RarityData* GetRarityData() const;

    // Fetches the save by the weapon's unique name.
    void Initialise();

private:
    // Until Initialise, a weapon reads no cards rather than crash.
    std::shared_ptr<WeaponSave> save = std::make_shared<WeaponSave>();
};
IRONPACT_REFLECT(WeaponData, name, type, upgradeType, rarity, icon)

}  // namespace Lumaris::Ironpact
