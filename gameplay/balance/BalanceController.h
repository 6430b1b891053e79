#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/balance/DifficultySettings.h"
#include "gameplay/characters/CharacterType.h"

namespace Lumaris::Upgrades {
class BaseUpgrade;
}

namespace Lumaris::Ironpact {

class Character;

// Measures the player's power (selected character's upgrade plus current weapon's stage) against what
// the current level asks for and turns the gap into a difficulty, whose preset scales the enemies.
class BalanceController : public Engine::Behaviour {
public:
    // What the balance reads of the level being played.
    struct ActiveLevel {
        int requiredUpg = 0;
        int worldIndex = 0;
        int levelIndex = 0;
    };
    static constexpr const char* DEV_TEXT_NAME = "[BALANCE DEV TEXT]";

    bool showDevText = true;
    bool disableDifficulty = false;
    std::vector<DifficultySettings> difficultyPresets;

    // Called once by the game controller; subscribes to the character and weapon changes.
    void Initialise();
    void OnDestroy() override;

    static void UpdateDifficulty();
    // The first preset of the current difficulty; the first preset, with an error, when none has it.
    static DifficultySettings GetActiveDifficultySettings();

    static Difficulty CurrentDifficulty() { return currentDifficulty; }
    static void SetCurrentDifficulty(Difficulty difficulty) { currentDifficulty = difficulty; }
    static int PowerRequirement() { return powerRequirement; }
    static void SetPowerRequirement(int requirement) { powerRequirement = requirement; }
    static int UpgradesDifference() { return upgradesDifference; }
    static int CurrentGeneralPower();
    static int BaseCreaturePower();
    static int BaseWeaponPower();
    // The developer text as shown now ("" while no level is current).
    static std::string DevText();

    void OnCharacterSelectedOrUpgraded(CharacterType characterType, Character* character);
    void OnWeaponUpgraded(Upgrades::BaseUpgrade* upgrade);

    // The level controller names the current level once it is in; until then no level is current.
    static void SetActiveLevelSource(std::function<std::optional<ActiveLevel>()> source) {
        activeLevelSource = std::move(source);
    }

    static void UnloadStatic();

private:
    void OnWeaponChanged();
    void CreateDevText();
    static void RefreshDevText(const std::optional<ActiveLevel>& level);
    static std::optional<ActiveLevel> CurrentLevel();

    Engine::Ref<Engine::Text> devText;

    static BalanceController* instance;
    static Difficulty currentDifficulty;
    static int powerRequirement;
    static int upgradesDifference;
    static std::function<std::optional<ActiveLevel>()> activeLevelSource;
};
IRONPACT_REFLECT(BalanceController, showDevText, disableDifficulty, difficultyPresets)

}  // namespace Lumaris::Ironpact
