/*
 * Keeps the weapon selection, card counts, unlocks and key upgrade powers in static state that the
 * static methods share. Initialise loads the saves, indexes the weapons by type, collects the key
 * stages and unlocks whatever the saved cards already pay for. Later calls change the selection or
 * the cards and then raise the matching event. Before Initialise and after UnloadStatic there is
 * no active database, and weapon lookups return null.
 */
#include "gameplay/weapons/WeaponsController.h"

#include <algorithm>

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "gameplay/characters/IPlayerCharacter.h"
#include "presentation/audio/AudioController.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

SimpleCallback WeaponsController::OnNewWeaponSelected;
SimpleCallback WeaponsController::OnWeaponUpgraded;
SimpleCallback WeaponsController::OnWeaponCardsAmountChanged;
WeaponDelagate WeaponsController::OnWeaponUnlocked;
WeaponsController* WeaponsController::instance = nullptr;
WeaponDatabase* WeaponsController::activeDatabase = nullptr;
std::shared_ptr<WeaponsController::GlobalWeaponsSave> WeaponsController::save;
// Points at stages stored inside the upgrades and doesn't own them, so those stage lists must not
// be resized or destroyed while this is filled.
std::vector<const BaseWeaponUpgradeStage*> WeaponsController::keyUpgradeStages;
// Maps a weapon type to its index in the database's list; reordering that list after Initialise
// would make these indices wrong.
std::map<WeaponType, int> WeaponsController::weaponsLink;
int WeaponsController::basePower = 0;
std::function<void(const Engine::ObjectTemplate*)> WeaponsController::cardDropRegistration;
std::function<void(WeaponsController&)> WeaponsController::weaponPageLink;

namespace {

// Stays silent when no audio clips are available.
void PlayUpgradeSound() {
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->upgrade, 1.0f, 1.0f);
    }
}

}  // namespace

void WeaponsController::Initialise() {
    instance = this;
    save = SaveController::GetSaveObject<GlobalWeaponsSave>(SAVE_NAME);
    // A missing save is replaced by a default one, so selections made in this session still have
    // somewhere to go.
    if (!save) {
        save = std::make_shared<GlobalWeaponsSave>();
    }
    if (cardDropRegistration) {
        cardDropRegistration(cardPrefab.Get());
    }
    // This state is static and outlives any one controller, so it is emptied before being filled;
    // otherwise a second Initialise would append the key stages again.
    weaponsLink.clear();
    keyUpgradeStages.clear();
    basePower = 0;
    activeDatabase = database.Get();
    if (!activeDatabase) {
        Engine::Debug::LogError("[Weapons]: Weapon database isn't set!");
        // Leaves the link and stages empty and the database null, which the other methods test
        // for.
        return;
    }
    // Has to come before the unlock check, because it loads each weapon's saved cards; without
    // them every weapon would count 0 cards. The page hook runs in between, so handlers it adds to
    // OnWeaponUnlocked hear the unlocks made during this start.
    CollectKeyUpgradeStages();
    if (weaponPageLink) {
        weaponPageLink(*this);
    }
    CheckWeaponUpdateState();
}

// Goes through the weapons once to load their saves, fill weaponsLink and gather the stages that
// carry a key upgrade number. The upgrades must be available by now, since a weapon whose upgrade
// isn't found adds no stages.
void WeaponsController::CollectKeyUpgradeStages() {
    std::vector<WeaponData>& weapons = activeDatabase->Weapons();
    for (std::size_t index = 0; index < weapons.size(); ++index) {
        WeaponData& weapon = weapons[index];
        weapon.Initialise();
        // try_emplace keeps the first index when a type repeats, which matches
        // WeaponDatabase::GetWeapon.
        weaponsLink.try_emplace(weapon.Type(), static_cast<int>(index));
        BaseWeaponUpgrade* upgrade =
            UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.GetUpgradeType());
        if (!upgrade) {
            continue;
        }
        for (const BaseWeaponUpgradeStage& stage : upgrade->upgrades) {
            // A number of -1 marks a stage that isn't a key upgrade.
            if (stage.KeyUpgradeNumber() == -1) {
                continue;
            }
            keyUpgradeStages.push_back(&stage);
            // Key upgrade 0 sets the base power; if several stages carry it, the last one visited
            // wins.
            if (stage.KeyUpgradeNumber() == 0) {
                basePower = stage.Power();
            }
        }
    }
    // GetCeilingKeyPower relies on this ascending order. The stable sort keeps stages with equal
    // numbers in database order.
    std::stable_sort(keyUpgradeStages.begin(), keyUpgradeStages.end(),
                     [](const BaseWeaponUpgradeStage* a, const BaseWeaponUpgradeStage* b) {
                         return a->KeyUpgradeNumber() < b->KeyUpgradeNumber();
                     });
}

int WeaponsController::SelectedWeaponIndex() {
    return save ? save->selectedWeaponIndex : 0;
}

// The index is stored as given; GetCurrentWeapon wraps it into the list when reading.
void WeaponsController::SetSelectedWeaponIndex(int index) {
    if (save) {
        save->selectedWeaponIndex = index;
    }
}

WeaponData* WeaponsController::GetCurrentWeapon() {
    return activeDatabase ? activeDatabase->GetWeaponByIndex(SelectedWeaponIndex()) : nullptr;
}

WeaponData* WeaponsController::GetWeaponData(WeaponType type) {
    return activeDatabase ? activeDatabase->GetWeapon(type) : nullptr;
}

const RarityData* WeaponsController::GetRarityData(Rarity rarity) {
    return activeDatabase ? activeDatabase->GetRarityData(rarity) : nullptr;
}

BaseWeaponUpgrade* WeaponsController::GetCurrentWeaponUpgrade() {
    const WeaponData* weapon = GetCurrentWeapon();
    return weapon ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon->GetUpgradeType()) : nullptr;
}

BaseWeaponUpgrade* WeaponsController::GetWeaponUpgrade(WeaponType type) {
    const WeaponData* weapon = GetWeaponData(type);
    return weapon ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon->GetUpgradeType()) : nullptr;
}

bool WeaponsController::IsWeaponUnlocked(WeaponType type) {
    // GetWeaponData falls back to the first weapon for an unknown type, so without this test a
    // missing weapon would report the first weapon's state.
    if (!weaponsLink.contains(type)) {
        return false;
    }
    const BaseWeaponUpgrade* upgrade = GetWeaponUpgrade(type);
    return upgrade && upgrade->UpgradeLevel() > 0;
}

bool WeaponsController::IsTutorialWeaponUpgraded() {
    const BaseWeaponUpgrade* upgrade = GetWeaponUpgrade(WeaponType::MyPistol);
    // Level 1 already counts as unlocked, so this asks for at least one stage beyond that.
    return upgrade && upgrade->UpgradeLevel() > 1;
}

// A type that isn't in the database selects index 0.
void WeaponsController::SelectWeapon(WeaponType type) {
    const auto found = weaponsLink.find(type);
    OnWeaponSelected(found == weaponsLink.end() ? 0 : found->second);
}

void WeaponsController::OnWeaponSelected(int index) {
    // Stored first, because GetCurrentWeapon below and any listener that asks for the current
    // weapon read this index.
    SetSelectedWeaponIndex(index);
    // The choice alone must survive quitting.
    SaveController::MarkAsSaveIsRequired();
    // Without a live player the choice is still stored and announced; only the gun change is
    // skipped.
    if (IPlayerCharacter* player = IPlayerCharacter::Live()) {
        player->SetGun(GetCurrentWeapon(), true, false, false);
        player->Grunt();
    }
    OnNewWeaponSelected.Invoke();
}

void WeaponsController::WeaponUpgraded(WeaponData* /*weaponData*/) {
    PlayUpgradeSound();
    // The gun shown is the selected weapon's, whichever weapon was upgraded.
    if (IPlayerCharacter* player = IPlayerCharacter::Live()) {
        player->SetGun(GetCurrentWeapon(), true, true, true);
    }
    OnWeaponUpgraded.Invoke();
}

void WeaponsController::AddCard(WeaponType type, int amount) {
    if (activeDatabase) {
        const auto found = weaponsLink.find(type);
        if (found != weaponsLink.end()) {
            activeDatabase->Weapons()[static_cast<std::size_t>(found->second)].AddCards(amount);
        }
    }
    OnWeaponCardsAmountChanged.Invoke();
}

// Adds one card per entry, so a type listed twice gets two. Unknown types are logged and skipped,
// and listeners are told once after the whole batch rather than once per card.
void WeaponsController::AddCards(const std::vector<WeaponType>& types) {
    if (types.empty() || !activeDatabase) {
        return;
    }
    for (WeaponType type : types) {
        const auto found = weaponsLink.find(type);
        if (found == weaponsLink.end()) {
            Engine::Debug::LogError("Weapon data of type: " + WeaponTypeName(type) + " is not found");
            continue;
        }
        activeDatabase->Weapons()[static_cast<std::size_t>(found->second)].AddCards(1);
    }
    OnWeaponCardsAmountChanged.Invoke();
}

// Unlocks each weapon still at level 0 whose cards cover the price of its next stage. The cards
// are compared, not spent: a price of 5 unlocks at 5 cards and not at 4, and the count stays as it
// was.
void WeaponsController::CheckWeaponUpdateState() {
    if (!activeDatabase) {
        return;
    }
    for (WeaponData& weapon : activeDatabase->Weapons()) {
        BaseWeaponUpgrade* upgrade =
            UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.GetUpgradeType());
        if (!upgrade || upgrade->UpgradeLevel() != 0) {
            continue;
        }
        const BaseWeaponUpgradeStage* unlockStage = upgrade->NextStage();
        if (unlockStage && unlockStage->Price() <= weapon.CardsAmount()) {
            // The stage is advanced before the event, so handlers run after the upgrade has been
            // applied.
            upgrade->UpgradeStage();
            if (!OnWeaponUnlocked.IsEmpty()) {
                OnWeaponUnlocked.Invoke(&weapon);
            }
        }
    }
}

// Finds the power of the highest key stage not above the given number by walking the sorted list
// from its end. With key numbers 0, 2 and 5, a value of 3 gives the power of stage 2. Among stages
// with equal numbers, the last in database order is used.
int WeaponsController::GetCeilingKeyPower(int currentKeyUpgrade) {
    if (keyUpgradeStages.empty()) {
        Engine::Debug::LogError("[Weapons]: No key upgrade stages to measure against!");
        return 0;
    }
    for (auto it = keyUpgradeStages.rbegin(); it != keyUpgradeStages.rend(); ++it) {
        if ((*it)->KeyUpgradeNumber() <= currentKeyUpgrade) {
            return (*it)->Power();
        }
    }
    // The number lies below every key stage, so the lowest one stands in.
    return keyUpgradeStages.front()->Power();
}

// Advances each weapon at level 0 by one stage, whatever its price or cards, and raises no
// OnWeaponUnlocked itself.
void WeaponsController::UnlockAllWeaponsDev() {
    if (!activeDatabase) {
        return;
    }
    for (const WeaponData& weapon : activeDatabase->Weapons()) {
        BaseWeaponUpgrade* upgrade =
            UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.GetUpgradeType());
        if (upgrade && upgrade->UpgradeLevel() == 0) {
            upgrade->UpgradeStage();
        }
    }
}

// Drops the pointers into the database and upgrades along with all event subscribers, so that
// nothing static refers to unloaded objects through them. The card drop and weapon page hooks are
// kept and serve the next Initialise.
void WeaponsController::UnloadStatic() {
    instance = nullptr;
    activeDatabase = nullptr;
    save.reset();
    keyUpgradeStages.clear();
    weaponsLink.clear();
    basePower = 0;
    OnNewWeaponSelected.Clear();
    OnWeaponUpgraded.Clear();
    OnWeaponCardsAmountChanged.Clear();
    OnWeaponUnlocked.Clear();
}

}  // namespace Lumaris::Ironpact
