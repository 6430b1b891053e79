#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/save/ISaveObject.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "gameplay/weapons/WeaponDatabase.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"

namespace Lumaris::Ironpact {

using WeaponDelagate = Engine::Event<WeaponData*>;

// Owns the weapon database, the selected weapon, the card counts and the key upgrade stages the
// balance measures against. A weapon unlocks when its cards reach the price of its upgrade's stage 1;
// cards are never spent.
class WeaponsController : public Engine::Behaviour {
public:
    // The selected weapon: {"selectedWeaponIndex":0}.
    class GlobalWeaponsSave : public ISaveObject {
    public:
        int selectedWeaponIndex = 0;
        void Flush() override {}
    };

    static constexpr const char* SAVE_NAME = "weapon_save";

    Engine::RecordRef<WeaponDatabase> database;
    Engine::RecordRef<Engine::ObjectTemplate> cardPrefab;

    // Called once by the game controller, after experience and before the characters.
    void Initialise();

    static WeaponDatabase* Database() { return activeDatabase; }
    static int BasePower() { return basePower; }
    static int SelectedWeaponIndex();
    static void SetSelectedWeaponIndex(int index);
    // The weapon at the selected index wrapped into the list; null without a database.
    static WeaponData* GetCurrentWeapon();
    static WeaponData* GetWeaponData(WeaponType type);
    static const RarityData* GetRarityData(Rarity rarity);
    static BaseWeaponUpgrade* GetCurrentWeaponUpgrade();
    static BaseWeaponUpgrade* GetWeaponUpgrade(WeaponType type);
    static bool IsWeaponUnlocked(WeaponType type);
    // The pistol of the weapon-upgrade tutorial has been upgraded beyond its unlock.
    static bool IsTutorialWeaponUpgraded();

    // Selects the first weapon of the type (index 0 when none has it).
    static void SelectWeapon(WeaponType type);
    static void OnWeaponSelected(int index);
    // After a paid upgrade: sound, the selected weapon's gun refreshed, the upgraded event.
    static void WeaponUpgraded(WeaponData* weaponData);
    static void AddCard(WeaponType type, int amount);
    // One card per entry; a type no weapon has is logged and skipped. The change event once at the end.
    static void AddCards(const std::vector<WeaponType>& types);
    static void CheckWeaponUpdateState();
    // The power of the last key stage (in key order) whose number is not above `currentKeyUpgrade`; the
    // first key stage's when none qualifies; 0, with an error, without key stages.
    static int GetCeilingKeyPower(int currentKeyUpgrade);
    // A developer shortcut: every locked weapon one stage up, without the unlock event.
    static void UnlockAllWeaponsDev();
    static const std::vector<const BaseWeaponUpgradeStage*>& KeyUpgradeStages() { return keyUpgradeStages; }

    // The drop system registers the weapon card drop item with `cardPrefab` once it is in.
    static void SetCardDropRegistration(std::function<void(const Engine::ObjectTemplate*)> registration) {
        cardDropRegistration = std::move(registration);
    }
    // The weapon page links itself to the controller once it is in (until then no page exists to fetch).
    static void SetWeaponPageLink(std::function<void(WeaponsController&)> link) {
        weaponPageLink = std::move(link);
    }

    static void UnloadStatic();

    static SimpleCallback OnNewWeaponSelected;
    static SimpleCallback OnWeaponUpgraded;
    static SimpleCallback OnWeaponCardsAmountChanged;
    static WeaponDelagate OnWeaponUnlocked;

private:
    void CollectKeyUpgradeStages();

    static WeaponsController* instance;
    static WeaponDatabase* activeDatabase;
    static std::shared_ptr<GlobalWeaponsSave> save;
    static std::vector<const BaseWeaponUpgradeStage*> keyUpgradeStages;
    static std::map<WeaponType, int> weaponsLink;
    static int basePower;
    static std::function<void(const Engine::ObjectTemplate*)> cardDropRegistration;
    static std::function<void(WeaponsController&)> weaponPageLink;
};
IRONPACT_REFLECT(WeaponsController, database, cardPrefab)
IRONPACT_REFLECT(WeaponsController::GlobalWeaponsSave, selectedWeaponIndex)

}  // namespace Lumaris::Ironpact
