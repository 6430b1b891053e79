#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/RecordRef.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "gameplay/characters/CharacterGlobalSave.h"
#include "gameplay/characters/CharactersDatabase.h"

namespace Lumaris::Ironpact {

using CharacterCallback = Engine::Event<CharacterType, Character*>;

// Holds the characters database, the selected character and the key upgrades the balance measures
// against; applies a selection to the live player character and raises the selection and upgrade events.
class CharactersController : public Engine::Behaviour {
public:
    static constexpr CharacterType DEFAULT_CHARACTER_TYPE = CharacterType::Character_01;
    static constexpr const char* SAVE_NAME = "characters";

    Engine::RecordRef<CharactersDatabase> database;

    // Called once by the game controller, after the weapons and before the balance.
    void Initialise();

    static Character* SelectedCharacter() { return selectedCharacter; }
    static int BasePower() { return basePower; }
    static Character* LastUnlockedCharacter();
    static Character* NextCharacterToUnlock();
    static CharactersDatabase* GetDatabase() { return activeDatabase; }
    static Character* GetCharacter(CharacterType type);
    // The index of the first character of the type in the database, or -1.
    static int GetCharacterIndex(CharacterType type);
    static bool IsCharacterUnlocked(CharacterType type);
    static void SelectCharacter(CharacterType type);
    // The power of the last key upgrade (in key order) whose number is not above `currentKeyUpgrade`; the
    // first key upgrade's when none qualifies; 0, with an error, without key upgrades.
    static int GetCeilingUpgradePower(int currentKeyUpgrade);
    static void OnCharacterUpgraded(Character* character);
    static const std::vector<const CharacterUpgrade*>& KeyUpgrades() { return keyUpgrades; }

    // The experience level that unlocks characters comes from the experience controller once it is in;
    // until then every run counts as a first run's, level 1.
    static void SetExperienceLevelSource(std::function<int()> source) {
        experienceLevelSource = std::move(source);
    }
    static int CurrentExperienceLevel() { return experienceLevelSource ? experienceLevelSource() : 1; }

    static void UnloadStatic();

    static CharacterCallback OnCharacterSelectedEvent;
    static CharacterCallback OnCharacterUpgradedEvent;

private:
    void CollectKeyUpgrades();

    static CharactersController* charactersController;
    static CharactersDatabase* activeDatabase;
    static Character* selectedCharacter;
    static std::shared_ptr<CharacterGlobalSave> characterSave;
    static std::vector<const CharacterUpgrade*> keyUpgrades;
    static int basePower;
    static std::function<int()> experienceLevelSource;
};
IRONPACT_REFLECT(CharactersController, database)

}  // namespace Lumaris::Ironpact
