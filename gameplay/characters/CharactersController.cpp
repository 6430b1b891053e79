/*
 * Keeps the selection and key upgrades as static state that the rest of the game reads without
 * holding the component. Initialise prepares the database, restores the saved choice and collects
 * the key upgrades; SelectCharacter later changes the choice, the save and the live player
 * together. The selected character and the key upgrades are raw pointers into the database's
 * lists, so those lists must not be reordered or resized while the pointers are in use.
 */
#include "gameplay/characters/CharactersController.h"

#include <algorithm>

#include "core/save/SaveController.h"
#include "engine/platform/Debug.h"
#include "gameplay/characters/IPlayerCharacter.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

CharacterCallback CharactersController::OnCharacterSelectedEvent;
CharacterCallback CharactersController::OnCharacterUpgradedEvent;
CharactersController* CharactersController::charactersController = nullptr;
CharactersDatabase* CharactersController::activeDatabase = nullptr;
Character* CharactersController::selectedCharacter = nullptr;
std::shared_ptr<CharacterGlobalSave> CharactersController::characterSave;
std::vector<const CharacterUpgrade*> CharactersController::keyUpgrades;
int CharactersController::basePower = 0;
std::function<int()> CharactersController::experienceLevelSource;

void CharactersController::Initialise() {
    charactersController = this;
    activeDatabase = database.Get();
    // Cleared before the database check, so a failed start leaves no pointers into an earlier
    // database.
    selectedCharacter = nullptr;
    keyUpgrades.clear();
    basePower = 0;
    if (!activeDatabase) {
        Engine::Debug::LogError("[Characters]: Characters database isn't set!");
        return;
    }
    // This must come before any pointer is taken: it sorts the characters, which moves them within
    // the list, and it fetches the saves that the current upgrades are read from.
    activeDatabase->Initialise();
    characterSave = SaveController::GetSaveObject<CharacterGlobalSave>(SAVE_NAME);
    if (!characterSave) {
        characterSave = std::make_shared<CharacterGlobalSave>();
    }
    // A saved choice that is locked now (an edited save) plays the default; the saved value stays.
    const CharacterType saved = characterSave->SelectedCharacterType();
    // An unlocked result also proves that the type is in the database, because IsCharacterUnlocked
    // is false for a missing character.
    selectedCharacter =
        IsCharacterUnlocked(saved) ? GetCharacter(saved) : GetCharacter(DEFAULT_CHARACTER_TYPE);
    CollectKeyUpgrades();
}

// Needs an empty list and an active database, both arranged by Initialise. It gathers key upgrades
// from locked characters too.
void CharactersController::CollectKeyUpgrades() {
    for (const Character& character : activeDatabase->Characters()) {
        for (const CharacterUpgrade& upgrade : character.Upgrades()) {
            const int number = upgrade.Stats().KeyUpgradeNumber();
            if (number == -1) {
                continue;
            }
            keyUpgrades.push_back(&upgrade);
            // Number 0 marks the base. If several upgrades carry it, the last one visited sets the
            // base power.
            if (number == 0) {
                basePower = upgrade.Stats().Power();
            }
        }
    }
    // The ceiling lookup depends on this order. Equal numbers keep the order of their characters,
    // so the later character's upgrade is the one found when searching from the back.
    std::stable_sort(keyUpgrades.begin(), keyUpgrades.end(),
                     [](const CharacterUpgrade* a, const CharacterUpgrade* b) {
                         return a->Stats().KeyUpgradeNumber() < b->Stats().KeyUpgradeNumber();
                     });
}

Character* CharactersController::LastUnlockedCharacter() {
    return activeDatabase ? activeDatabase->GetLastUnlockedCharacter() : nullptr;
}

Character* CharactersController::NextCharacterToUnlock() {
    return activeDatabase ? activeDatabase->GetNextCharacterToUnlock() : nullptr;
}

Character* CharactersController::GetCharacter(CharacterType type) {
    return activeDatabase ? activeDatabase->GetCharacter(type) : nullptr;
}

int CharactersController::GetCharacterIndex(CharacterType type) {
    if (!activeDatabase) {
        return -1;
    }
    const auto& characters = activeDatabase->Characters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i].Type() == type) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool CharactersController::IsCharacterUnlocked(CharacterType type) {
    const Character* character = GetCharacter(type);
    return character && character->IsUnlocked();
}

// The lock isn't tested here; a caller that cares asks IsCharacterUnlocked first. Selecting the
// current character again changes nothing and raises no event, and an unknown type leaves the
// selection as it was.
void CharactersController::SelectCharacter(CharacterType type) {
    if (selectedCharacter && selectedCharacter->Type() == type) {
        return;
    }
    Character* character = GetCharacter(type);
    if (!character) {
        return;
    }
    selectedCharacter = character;
    if (characterSave) {
        characterSave->selectedCharacterType = type;
    }
    // The choice alone must survive quitting.
    SaveController::MarkAsSaveIsRequired();
    // Without a spawned player the choice is still stored and announced. With one, stats go in
    // before graphics, the same order the interface asks for after spawning.
    if (IPlayerCharacter* player = IPlayerCharacter::Live()) {
        if (const CharacterUpgrade* upgrade = character->GetCurrentUpgrade()) {
            player->SetStats(upgrade->Stats());
        }
        const CharacterStageData* stage = character->GetCurrentStage();
        player->SetGraphics(stage ? stage->Prefab() : nullptr, false, false);
    }
    if (!OnCharacterSelectedEvent.IsEmpty()) {
        OnCharacterSelectedEvent.Invoke(type, selectedCharacter);
    }
}

int CharactersController::GetCeilingUpgradePower(int currentKeyUpgrade) {
    if (keyUpgrades.empty()) {
        Engine::Debug::LogError("[Characters]: No key upgrades to measure against!");
        return 0;
    }
    // Searches from the highest number down. With key upgrades 0, 3 and 5, a current value of 4
    // skips 5 and returns the power of 3; a value of -1 matches none and falls through to the
    // first.
    for (auto it = keyUpgrades.rbegin(); it != keyUpgrades.rend(); ++it) {
        if ((*it)->Stats().KeyUpgradeNumber() <= currentKeyUpgrade) {
            return (*it)->Stats().Power();
        }
    }
    return keyUpgrades.front()->Stats().Power();
}

void CharactersController::OnCharacterUpgraded(Character* character) {
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->upgrade, 1.0f, 1.0f);
    }
    if (!OnCharacterUpgradedEvent.IsEmpty()) {
        OnCharacterUpgradedEvent.Invoke(character->Type(), character);
    }
}

// Drops the pointers together with the database and removes the event listeners. Afterwards
// character lookups return null and IsCharacterUnlocked is false until the next Initialise.
void CharactersController::UnloadStatic() {
    charactersController = nullptr;
    activeDatabase = nullptr;
    selectedCharacter = nullptr;
    characterSave.reset();
    keyUpgrades.clear();
    basePower = 0;
    OnCharacterSelectedEvent.Clear();
    OnCharacterUpgradedEvent.Clear();
}

}  // namespace Lumaris::Ironpact
